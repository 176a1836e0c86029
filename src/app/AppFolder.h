#pragma once
// The toolkit's application folder (App.Path): the folder of the executable, or the folder a
// test gives in its place.
#include <QString>

namespace tw::app {

QString ApplicationFolder();
// Makes ApplicationFolder() answer `folder` (an empty text goes back to the executable's).
void SetApplicationFolder(const QString& folder);

// Joins base and rest, every "\" in `rest` becoming the native "/". A doubled separator
// (the program in a root folder) is harmless and kept.
QString JoinFolder(const QString& base, const QString& rest);

}  // namespace tw::app
