#pragma once

#include <QString>

// Gives the folder of the running executable as a path every file under it
// can be reached by, and may change the working folder to get one: called
// once, at start. Qt reads file names as UTF-8: a folder whose name is not
// (one unpacked from a GBK archive, say) would come back with its bytes
// replaced, a path to no file. The process then works inside the folder and
// names it through its working directory, /proc/self/cwd, which the programs
// it starts inherit along with the folder.
QString enterApplicationFolder();
