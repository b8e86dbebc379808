#pragma once

class QKeyEvent;

// The designed key events carry the Windows key codes (KeyCode: the key, 65
// for A whatever the shift state) and character codes (KeyAscii: the character
// typed, 0 when the key types none).
namespace keycodes {

int keyCode(const QKeyEvent& event);
int keyAscii(const QKeyEvent& event);

} // namespace keycodes
