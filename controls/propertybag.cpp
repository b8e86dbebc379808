/*
 * Keeps design values as an ordered list of key and value pairs, searched linearly without regard
 * to case. Values are compared loosely by sorting each into empty, Boolean, number, text or other.
 * ReadProperty gives the default for an absent key. WriteProperty drops any old entry and appends
 * the new one only when it differs from its default, so a rewritten key moves to the end.
 */
#include "controls/propertybag.h"

#include <QStringList>

namespace {

// Other covers every type the switch does not list, such as fonts and pictures.
enum class Kind { Empty, Boolean, Number, Text, Other };

Kind kindOf(const QVariant& value)
{
    if (!value.isValid())
        return Kind::Empty;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return Kind::Boolean;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return Kind::Number;
    case QMetaType::QString:
        return Kind::Text;
    default:
        return Kind::Other;
    }
}

// What the empty value equals: false, any zero number, empty text, or a null value of another
// type.
bool isZeroLike(const QVariant& value)
{
    switch (kindOf(value)) {
    case Kind::Empty:
        return true;
    case Kind::Boolean:
        return !value.toBool();
    case Kind::Number:
        return value.toDouble() == 0.0;
    case Kind::Text:
        return value.toString().isEmpty();
    case Kind::Other:
        return value.isNull();
    }
    return false;
}

} // namespace

bool PropertyBag::sameValue(const QVariant& value, const QVariant& defaultValue)
{
    const Kind a = kindOf(value);
    const Kind b = kindOf(defaultValue);
    // Empty against anything is judged by the other value alone: empty against 0 is the same,
    // empty against 5 is not.
    if (a == Kind::Empty || b == Kind::Empty)
        return isZeroLike(a == Kind::Empty ? defaultValue : value);
    // Text equals only text, exactly and with case: "0" never equals the number 0.
    if (a == Kind::Text || b == Kind::Text)
        return a == b && value.toString() == defaultValue.toString();
    if ((a == Kind::Boolean || a == Kind::Number) && (b == Kind::Boolean || b == Kind::Number)) {
        // True counts as -1 against a number, as the designs' Booleans do.
        const double x = a == Kind::Boolean ? (value.toBool() ? -1.0 : 0.0) : value.toDouble();
        const double y =
            b == Kind::Boolean ? (defaultValue.toBool() ? -1.0 : 0.0) : defaultValue.toDouble();
        // True against -1 is the same; True against 1 is not.
        return x == y;
    }
    // Two other-kind values, or one against a Boolean or number, fall to QVariant's own equality.
    return value == defaultValue;
}

QVariant PropertyBag::ReadProperty(const QString& key, const QVariant& defaultValue) const
{
    const qsizetype index = indexOf(key);
    return index < 0 ? defaultValue : entries_[index].second;
}

void PropertyBag::WriteProperty(const QString& key, const QVariant& value,
                                const QVariant& defaultValue)
{
    const qsizetype index = indexOf(key);
    // Removing first means a value now equal to its default also clears what was stored before.
    if (index >= 0)
        entries_.removeAt(index);
    if (!sameValue(value, defaultValue))
        entries_.append({key, value});
}

bool PropertyBag::contains(const QString& key) const
{
    return indexOf(key) >= 0;
}

QStringList PropertyBag::keys() const
{
    QStringList result;
    for (const auto& entry : entries_)
        result << entry.first;
    return result;
}

qsizetype PropertyBag::indexOf(const QString& key) const
{
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        // The first match wins; writes leave one entry per key, but the list constructor can store
        // duplicates.
        if (entries_[i].first.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}
