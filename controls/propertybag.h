#pragma once

#include <initializer_list>

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// The values a window design stores for one instance of a skinned control.
// Keys match without regard to case. A value equal to the default passed with
// it is not stored, so designs hold only what differs.
//
// An invalid QVariant is the empty value: the "no default" of a read or write.
// It equals 0, False and the empty text; a Boolean never equals a text, so a
// Boolean written with an empty-text default is always stored.
class PropertyBag {
public:
    PropertyBag() = default;
    // A stored design: the keys and values exactly as listed.
    PropertyBag(std::initializer_list<QPair<QString, QVariant>> stored) : entries_(stored) {}

    QVariant ReadProperty(const QString& key, const QVariant& defaultValue = {}) const;
    void WriteProperty(const QString& key, const QVariant& value,
                       const QVariant& defaultValue = {});

    bool contains(const QString& key) const;
    // The stored keys in the order they were written.
    QStringList keys() const;

    static bool sameValue(const QVariant& value, const QVariant& defaultValue);

private:
    qsizetype indexOf(const QString& key) const;

    QList<QPair<QString, QVariant>> entries_;
};
