#pragma once

#include <QStringList>

// Makes every complaint about a text file fail the running test: a missing
// section is a fault of the program, which in use would only show an empty
// text. Called once, by the tests' main.
void failOnTextProblems();

// While one lives, complaints about text files are collected here instead,
// for the tests of the loader's own fault handling.
class CaughtTextProblems {
public:
    CaughtTextProblems();
    ~CaughtTextProblems();
    CaughtTextProblems(const CaughtTextProblems&) = delete;
    CaughtTextProblems& operator=(const CaughtTextProblems&) = delete;

    QStringList messages;
};
