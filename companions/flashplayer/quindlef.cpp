#include "companions/flashplayer/quindlefstart.h"

int main(int argc, char** argv)
{
    return RunQuindleF(argc, argv);
}
