#pragma once
// Face names as the system installs them. The program names its fonts by Windows face
// names ("宋体", "MS Sans Serif", "Serif"); a name that is no installed family would
// make every new font size or style go through the text engine's whole fallback search,
// whose cost grows with the square of the installed families. Each name is therefore
// resolved once, to the installed family the font configuration picks for it with Chinese
// coverage (as Windows picks a Chinese face for the GB2312 character set), and
// fonts are made with that family.
#include <QString>

namespace tw::raster {

// The installed family for a face name: the name itself when a family of that name is
// installed (case aside), else for a Song face the Zen Hei face that draws in its cells, else
// the font configuration's best match for it that covers Chinese text, else the name
// unchanged. Resolved once per name and remembered.
QString InstalledFamily(const QString& face);

// Forgets what was resolved (after fonts were added to or removed from the system).
void ForgetInstalledFamilies();

}  // namespace tw::raster
