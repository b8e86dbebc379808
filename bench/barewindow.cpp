// A bare Qt window in a program of its own, linked with Qt's widgets and
// nothing else, for a benchmark to start beside a program of ours: what its
// start costs is Qt's and no more. Arguments: the width and height in pixels.

#include <QByteArray>
#include <QSize>

#include "bench/benchsupport.h"

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    return runBareWindow(argc, argv,
                         QSize(QByteArray(argv[1]).toInt(), QByteArray(argv[2]).toInt()));
}
