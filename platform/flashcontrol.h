#pragma once

#include <functional>

#include <QString>

#include "platform/control.h"

// What a Flash control is created with, named as the control names them.
struct FlashSettings {
    bool Playing;              // a movie starts playing once it has been loaded
    bool Loop;                 // the movie starts again after its last frame
    QString Quality;           // "Low", "Medium", "High", "Best"
    QString Scale;             // "ShowAll", "NoBorder", "ExactFit", "NoScale"
    QString WMode;             // "Window", "Opaque", "Transparent"
    bool Menu;                 // the movie's own items in its context menu
    QString AllowScriptAccess; // "always", "sameDomain", "never"
    bool DeviceFont;
    bool EmbedMovie;

    bool operator==(const FlashSettings&) const = default;
};

// A Flash player control as the programs use it: name a movie, play it, stop
// it, place the control. What plays the movie lies behind this class.
class FlashControl : public Control {
    Q_OBJECT

public:
    FlashControl(QWidget* parent, const QString& name);

    const QString& Movie() const { return movie_; }
    // Loads the movie at the path, replacing the one shown; an empty path
    // leaves the control empty.
    void setMovie(const QString& path);
    // Goes on playing from where the movie stands.
    virtual void Play() = 0;
    // Halts the movie where it is; a later Play goes on from there.
    virtual void Stop() = 0;

protected:
    virtual void loadMovie(const QString& path) = 0;

private:
    QString movie_;
};

// Makes the Flash control of a window: the real one in the program, a
// stand-in in tests.
using FlashControlMaker = std::function<FlashControl*(QWidget* parent, const QString& name,
                                                      const FlashSettings& settings)>;
