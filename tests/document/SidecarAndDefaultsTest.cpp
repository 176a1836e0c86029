// Sidecar names, the defaults of a text item and the messages of the document commands.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "TestTemp.h"
#include "document/model/DocumentTexts.h"
#include "document/model/SidecarPath.h"
#include "document/model/TextItemDefaults.h"

using namespace tw::document;

TEST(SidecarPath, StemDropsFourCharactersOfTheNameOnly) {
  struct Case { const char16_t* document; const char16_t* sidecar; };
  const Case cases[] = {
      {u"/docs/card.tqw", u"/docs/card1.bmp"},
      {u"/docs/birthday", u"/docs/birt1.bmp"},          // typed without extension
      {u"/docs/my.card.v2.tqw", u"/docs/my.card.v21.bmp"},
      {u"/docs/card.TQW", u"/docs/card1.bmp"},
      {u"/docs/a.tqwx", u"/docs/a.1.bmp"},               // the last four, whatever they are
      {u"/docs/abcde", u"/docs/a1.bmp"},                 // five characters
      {u"/docs/abcd", u"/docs/abcd1.bmp"},               // four: the whole path
      {u"/docs/a.tq", u"/docs/a.tq1.bmp"},
      {u"/docs/x", u"/docs/x1.bmp"},
      {u"/d.tqw/ab", u"/d.tqw/ab1.bmp"},                 // never reaches into the folder
      {u"/docs/", u"/docs/1.bmp"},
      {u"card.tqw", u"card1.bmp"},                       // no folder
      {u"abc", u"abc1.bmp"},
      {u"", u"1.bmp"},
      {u"/文档/贺卡文件.tqw", u"/文档/贺卡文件1.bmp"},
      {u"/文档/春节快乐贺卡", u"/文档/春节1.bmp"},
      {u"/docs/ab😀.tq", u"/docs/ab1.bmp"},             // a surrogate pair is one character
      {u"/docs/a😀.tqw", u"/docs/a😀1.bmp"},
      {u"/docs/a😀😀😀😀", u"/docs/a1.bmp"},
      {u"/docs/😀😀😀😀", u"/docs/😀😀😀😀1.bmp"},
  };
  for (const Case& c : cases) {
    const QString doc = QString::fromUtf16(c.document);
    EXPECT_EQ(SidecarPath(doc), QString::fromUtf16(c.sidecar)) << doc.toStdString();
    EXPECT_EQ(SidecarStem(doc) + QStringLiteral("1.bmp"), SidecarPath(doc));
  }
}

TEST(TextItemDefaults, ResetValuesOfBothLayers) {
  const TextItemRecord m7 = DefaultTextItem(0, 7);
  EXPECT_EQ(m7.caption, QStringLiteral(u"文本样式07"));
  EXPECT_EQ(m7.fontName, QStringLiteral(u"宋体"));
  EXPECT_EQ(m7.fontSize, 12.0f);
  EXPECT_FALSE(m7.bold || m7.italic || m7.underline || m7.visible || m7.shadowVisible);
  EXPECT_EQ(m7.foreColor, 0xF5A038);
  EXPECT_EQ(m7.shadowForeColor, 0x8080FF);
  EXPECT_EQ(m7.left, 10.0f);
  EXPECT_EQ(m7.top, 140.0f);
  EXPECT_EQ(m7.shadowLeft, 12.0f);
  EXPECT_EQ(m7.shadowTop, 142.0f);
  EXPECT_EQ(m7.shadowOffX, 2.0);
  EXPECT_EQ(m7.shadowOffY, 2.0);

  const TextItemRecord s49 = DefaultTextItem(1, 49);
  EXPECT_EQ(s49.caption, QStringLiteral(u"副文本样式49"));
  EXPECT_EQ(s49.foreColor, 0x1766E8);
  EXPECT_EQ(s49.shadowForeColor, 0xC99E3D);
  EXPECT_EQ(s49.top, 980.0f);
  EXPECT_EQ(s49.shadowTop, 982.0f);
  EXPECT_EQ(DefaultTextItem(1, 0).caption, QStringLiteral(u"副文本样式00"));

  const DocumentText all = DefaultDocumentText();
  EXPECT_EQ(all.at(0, 7), m7);
  EXPECT_EQ(all.at(1, 49), s49);
  EXPECT_EQ(DefaultDocFileName(), QStringLiteral(u"Qelnor图文文件.tqw"));
  EXPECT_THROW(DefaultTextItem(2, 0), std::out_of_range);
  EXPECT_THROW(DefaultTextItem(0, 50), std::out_of_range);
}

TEST(DocumentTexts, MessagesNameTheFiles) {
  EXPECT_EQ(OpenedMessage(QStringLiteral("/docs/card")),
            QStringLiteral(u"层文本已打开,再打开要设计的图片,文件名:/docs/card1.bmp"));
  EXPECT_EQ(OpenedMessage(QString()), QStringLiteral(u"层文本已打开,再打开要设计的图片,文件名:1.bmp"));

  DocumentReadResult r;
  r.ok = false;
  r.line = 33;
  r.errorNumber = 6;
  r.description = QStringLiteral("Overflow");
  const QString open = OpenFailedMessage(QStringLiteral("/docs/card.tqw"), r);
  EXPECT_TRUE(open.contains(QStringLiteral("/docs/card.tqw")));
  EXPECT_TRUE(open.contains(QStringLiteral(u"行号: 33")));
  EXPECT_TRUE(open.contains(QStringLiteral(u"错误号: 6")));
  r.line = 0;
  EXPECT_FALSE(OpenFailedMessage(QStringLiteral("/docs/card.tqw"), r).contains(QStringLiteral(u"行号")));
  EXPECT_TRUE(SaveFailedMessage(QStringLiteral("/docs/card1.bmp"), QStringLiteral("disk full"))
                  .contains(QStringLiteral("/docs/card1.bmp")));
}
