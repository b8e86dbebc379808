#pragma once

#include <QString>

// Writes a WAV file of a 440 Hz tone: 8 kHz, mono, 16-bit.
bool writeToneWav(const QString& path, int milliseconds);
