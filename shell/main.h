#pragma once

#include "platform/form.h"
#include "shell/programfolder.h"

// The main window: the first window shown and the one that lives for the whole run.
class Main : public Form {
    Q_OBJECT

public:
    explicit Main(ProgramFolder folder);

    const ProgramFolder& programFolder() const { return folder_; }

private:
    ProgramFolder folder_;
};
