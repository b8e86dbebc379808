#include "shell/windowregistry.h"

#include <utility>

WindowRegistry::WindowRegistry(ProgramFolder folder) : folder_(std::move(folder)) {}

WindowRegistry::~WindowRegistry()
{
    for (auto& [name, slot] : slots_)
        delete slot.form.data();
}

void WindowRegistry::add(const QString& name, Factory factory)
{
    slots_[name].factory = std::move(factory);
}

Form* WindowRegistry::window(const QString& name)
{
    const auto found = slots_.find(name);
    if (found == slots_.end())
        return nullptr;
    Slot& slot = found->second;
    if (!slot.form) {
        slot.form = slot.factory(*this);
        ++slot.creations;
        // Registered before loading: a load step may already ask for its own window.
        slot.form->Load();
    }
    return slot.form;
}

Form* WindowRegistry::existing(const QString& name) const
{
    const auto found = slots_.find(name);
    return found == slots_.end() ? nullptr : found->second.form.data();
}

std::vector<Form*> WindowRegistry::shownWindows() const
{
    std::vector<Form*> shown;
    for (const auto& [name, slot] : slots_) {
        if (slot.form && slot.form->isVisible())
            shown.push_back(slot.form.data());
    }
    return shown;
}

void WindowRegistry::release(const QString& name)
{
    if (const auto found = slots_.find(name); found != slots_.end())
        found->second.form = nullptr;
}

int WindowRegistry::creations(const QString& name) const
{
    const auto found = slots_.find(name);
    return found == slots_.end() ? 0 : found->second.creations;
}
