#pragma once

#include <QStringList>

// The lines of the companion programs' about boxes, in order; the box joins
// them with CR LF.
namespace abouttexts {

const QStringList& QuindleF();
const QStringList& Quindle();

} // namespace abouttexts
