#pragma once

#include <QString>

// The texts of the four-blood-type window itself, by stored type (1 A, 2 B,
// 3 AB, 4 O); the tab texts that follow the stored type are bloodprofiles'.
namespace bla_texts {

// The chooser's button and the panel's caption: "A型血" ... "O型血".
QString typeName(int type);

// The summary the panel opens with: its heading, CR LF, the summary itself.
QString summary(int type);

// The heading of the women's test's second question for a stored type.
QString testHeading(int type);

// The character sketch the window is designed with, type A's, which stands
// until the stored type's texts are first loaded.
QString designSketch();

} // namespace bla_texts
