// Face names resolved to installed families: installed names stay, names the system lacks and
// the generic names the text engine lists as families become a family that covers Chinese.
#include "platform/raster/FaceNames.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QList>
#include <QStringList>

namespace {

using tw::raster::InstalledFamily;

bool CoversChinese(const QString& family) {
  return QFontDatabase::writingSystems(family).contains(QFontDatabase::SimplifiedChinese);
}

TEST(FaceNames, InstalledNamesStayAndOthersBecomeAChineseFamily) {
  const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
  if (chinese.isEmpty()) GTEST_SKIP() << "no Chinese font installed";
  EXPECT_EQ(InstalledFamily(QString()), QString());
  // An installed family, whatever the case of its name.
  const QString installed = chinese.first();
  EXPECT_EQ(InstalledFamily(installed), installed);
  EXPECT_EQ(InstalledFamily(installed.toUpper()), installed.toUpper());
  for (const char* face : {"宋体", "黑体", "MS Sans Serif", "Serif", "Sans Serif", "No Such Face 4711"}) {
    SCOPED_TRACE(face);
    const QString family = InstalledFamily(QString::fromUtf8(face));
    EXPECT_NE(family, QString::fromUtf8(face));
    EXPECT_TRUE(QFontDatabase::families().contains(family)) << family.toStdString();
    EXPECT_TRUE(CoversChinese(family)) << family.toStdString();
    EXPECT_EQ(InstalledFamily(QString::fromUtf8(face)), family);  // remembered
  }
}

}  // namespace
