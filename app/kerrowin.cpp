#include "app/kerrowinstart.h"

int main(int argc, char** argv)
{
    return RunKerrowin(argc, argv);
}
