#include "shell/main.h"

#include <utility>

Main::Main(ProgramFolder folder) : Form("main", 8010, 5400), folder_(std::move(folder))
{
    setPicture(QPixmap(QStringLiteral(":/pictures/main_background.jpg")));
}
