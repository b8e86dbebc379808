#pragma once

#include <QString>

// A short notice for msg and where its label goes. It stands apart from the
// message calls that show it (messages::showNotice) so that logic without
// widgets, such as the questionnaires' stepping, can hand one over.
namespace messages {

struct Notice {
    QString text;
    float left;
    float top;
};

} // namespace messages
