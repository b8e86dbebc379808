#pragma once

// What each of our programs does once its application object exists and
// before it builds any window: the designed fonts find their substitutes,
// Qt's own texts (the open dialog's, the standard buttons') read in
// Simplified Chinese, and Qt keeps no settings file of the user's.
void SetUpApplication();
