#pragma once

#include <QSignalSpy>
#include <QStringList>

#include "controls/designhost.h"
#include "controls/propertybag.h"

// The keys a skinned control writes into an empty bag, in its order.
template <class SkinnedControl>
QStringList writtenKeys(const SkinnedControl& control, const DesignHost& host)
{
    PropertyBag bag;
    control.WriteProperties(bag, host);
    return bag.keys();
}

// The keys a skinned control marks through PropertyChanged, in order, since
// it was made or last taken.
class MarkedKeys {
public:
    template <class SkinnedControl>
    explicit MarkedKeys(SkinnedControl& control) : spy_(&control, &SkinnedControl::PropertyChanged)
    {
    }

    QStringList take()
    {
        QStringList keys;
        for (const auto& arguments : spy_)
            keys << arguments.at(0).toString();
        spy_.clear();
        return keys;
    }

private:
    QSignalSpy spy_;
};
