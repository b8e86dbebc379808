#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QPointer>
#include <QString>

#include "platform/form.h"
#include "shell/programfolder.h"

// The windows of the main program, one instance each, found by name. A window
// is created and loaded the first time it is asked for; one that was closed for
// good (a message window after OK) is created anew from its design the next time.
class WindowRegistry {
public:
    using Factory = std::function<Form*(WindowRegistry&)>;

    explicit WindowRegistry(ProgramFolder folder);
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    const ProgramFolder& folder() const { return folder_; }

    void add(const QString& name, Factory factory);

    // The window, created hidden and loaded when it does not exist yet; null for
    // a name nobody added.
    Form* window(const QString& name);
    template <class T> T* window(const QString& name) { return dynamic_cast<T*>(window(name)); }
    // The window of a class that knows its own name.
    template <class T> T* window() { return window<T>(T::Name.toString()); }
    // The window when it exists, without creating it.
    Form* existing(const QString& name) const;
    // The windows that exist and are shown, in the order of their names.
    std::vector<Form*> shownWindows() const;
    // Forgets the window, which is on its way out: the next ask creates it anew
    // from its design, even before the old one's deferred deletion has run.
    void release(const QString& name);
    // How many times the window has been created in this run.
    int creations(const QString& name) const;

private:
    struct Slot {
        Factory factory;
        QPointer<Form> form;
        int creations = 0;
    };

    ProgramFolder folder_;
    std::map<QString, Slot> slots_;
};
