#include "platform/raster/FaceNames.h"

#include <fontconfig/fontconfig.h>

#include <QHash>
#include <QMutex>
#include <QSet>

namespace tw::raster {
namespace {

struct Resolved {
  QMutex mutex;
  bool listed = false;
  QSet<QString> installed;  // case-folded family names
  QHash<QString, QString> families;
};

Resolved& State() {
  static Resolved* r = new Resolved;
  return *r;
}

// The font configuration's best family for `face` covering Chinese text, or an empty text.
QString ConfiguredFamily(const QString& face) {
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return {};
  const QByteArray name = face.toUtf8();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  QString family;
  FcChar8* value = nullptr;
  if (match && FcPatternGetString(match, FC_FAMILY, 0, &value) == FcResultMatch && value)
    family = QString::fromUtf8(reinterpret_cast<const char*>(value));
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return family;
}

// Every family of an installed font, case-folded (the text engine also lists generic names such
// as "Serif" that stand for no font of their own: those are not among them).
QSet<QString> FontFamilies() {
  QSet<QString> names;
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = pattern && objects ? FcFontList(nullptr, pattern, objects) : nullptr;
  if (fonts) {
    for (int i = 0; i < fonts->nfont; ++i) {
      FcChar8* value = nullptr;
      for (int k = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, k, &value) == FcResultMatch; ++k)
        names.insert(QString::fromUtf8(reinterpret_cast<const char*>(value)).toCaseFolded());
    }
    FcFontSetDestroy(fonts);
  }
  if (objects) FcObjectSetDestroy(objects);
  if (pattern) FcPatternDestroy(pattern);
  return names;
}

// The Song faces the program names stand in for the bitmap-hinted Zen Hei face where the system
// lacks them: its 12-pixel size draws in the same cells as the Song face's (12-pixel ideographs,
// 6-pixel Latin letters, 12 pixels from top to bottom), so captions fit the boxes laid out for
// them.
QString StandInFor(const QString& face) {
  for (const char* song : {"宋体", "SimSun", "新宋体", "NSimSun"})
    if (face.compare(QString::fromUtf8(song), Qt::CaseInsensitive) == 0)
      return QStringLiteral("WenQuanYi Zen Hei Sharp");
  return {};
}

}  // namespace

QString InstalledFamily(const QString& face) {
  if (face.isEmpty()) return face;
  Resolved& r = State();
  QMutexLocker lock(&r.mutex);
  if (auto it = r.families.constFind(face); it != r.families.constEnd()) return *it;
  if (!r.listed) {
    r.installed = FontFamilies();
    r.listed = true;
  }
  QString family = face;
  if (!r.installed.contains(face.toCaseFolded())) {
    const QString standIn = StandInFor(face);
    const QString configured = standIn.isEmpty() ? ConfiguredFamily(face) : standIn;
    if (!configured.isEmpty() && r.installed.contains(configured.toCaseFolded())) family = configured;
    else if (!standIn.isEmpty()) family = ConfiguredFamily(face);
  }
  r.families.insert(face, family);
  return family;
}

void ForgetInstalledFamilies() {
  Resolved& r = State();
  QMutexLocker lock(&r.mutex);
  r.families.clear();
  r.installed.clear();
  r.listed = false;
}

}  // namespace tw::raster
