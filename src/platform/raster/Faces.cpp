#include "platform/raster/Faces.h"

#include <QFont>
#include <QStringList>

namespace tw::raster {

void UseFaceSubstitutes() {
  static const bool done = [] {
    // The Song faces: the bitmap-hinted Zen Hei draws its 12-pixel size in the same cells.
    const QStringList song = {QStringLiteral("WenQuanYi Zen Hei Sharp"), QStringLiteral("WenQuanYi Zen Hei")};
    for (const QString& face : {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("新宋体"),
                                QStringLiteral("NSimSun")})
      QFont::insertSubstitutions(face, song);
    return true;
  }();
  (void)done;
}

}  // namespace tw::raster
