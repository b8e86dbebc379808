#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <QByteArray>
#include <QString>

#include "shell/programfolder.h"

// What the fuzz targets share: a scratch program folder that lives for the
// whole run, whole-file writes into it, and a check that stops the run with
// the failed property, which libFuzzer then keeps as a crashing input.
namespace fuzz {

// config/ exists, temp/ is made and emptied by the targets that need it.
const ProgramFolder& scratchFolder();
// Replaces the file with exactly these bytes.
void writeFile(const QString& path, const QByteArray& bytes);
QByteArray bytes(const std::uint8_t* data, std::size_t size);
// A text of arbitrary UTF-16 code units, unpaired surrogates and
// noncharacters included: each two bytes of the input make one unit.
QString anyText(const QByteArray& units);
// The platform plug-in for the targets that need a GUI application: none
// draws on a display.
void startGuiApplication();
void quietQtMessages();

} // namespace fuzz

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition);  \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
