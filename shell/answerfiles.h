#pragma once

#include <functional>

class ProgramFolder;

// The questionnaires' scratch files under temp/: answer files 1.tem to 99.tem
// and one question counter file per questionnaire.
namespace answers {

// Deletes temp/?.tem, then temp/??.tem; the counter files never match. A
// folder of such a name goes only when it is empty. Every failure (no match,
// no temp/) is ignored.
void DeleteAnswerFiles(const ProgramFolder& folder);

// Runs a step that writes into temp/. When it fails, temp/ is created and the
// step runs once more; when that fails too the step is given up. Never loops.
bool WithTempFolder(const ProgramFolder& folder, const std::function<bool()>& step);

} // namespace answers
