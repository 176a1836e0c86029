// The border dialog: the colours of the rings at their insets for each kind, the band drawn on
// the layer, the strip and the protocol.
#include <map>
#include <vector>

#include "DecorFixture.h"
#include "decor/Borders.h"
#include "decor/CDC7.h"

namespace {

using tw::decor::BorderKind;
using tw::decor::BorderRing;
using tw::decor::BorderRings;
using tw::decor::CDC7;
using twtest::ColourAt;
using twtest::DecorTest;
using twtest::SamePixels;

constexpr int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// The colour each inset ends in (a later ring covers an earlier one).
std::map<int, int32_t> FinalColours(const std::vector<BorderRing>& rings) {
  std::map<int, int32_t> out;
  for (const BorderRing& r : rings) out[r.inset] = r.colour;
  return out;
}

std::vector<int> Reds(const std::vector<BorderRing>& rings) {
  std::vector<int> out;
  for (const auto& [inset, colour] : FinalColours(rings)) out.push_back(colour & 0xFF);
  return out;
}

TEST(Borders, DefaultTwinGradientDriftsByItsRoundedSteps) {
  const auto rings =
      FinalColours(BorderRings(BorderKind::TwinGradient, 30, 0x0061055C, 0x00FD6CEB));
  ASSERT_EQ(rings.size(), 31u);  // insets 0 … 30
  EXPECT_EQ(rings.at(0), Rgb(92, 5, 97));
  EXPECT_EQ(rings.at(30), Rgb(92, 5, 97));
  EXPECT_EQ(rings.at(1), Rgb(102, 12, 107));
  EXPECT_EQ(rings.at(29), Rgb(102, 12, 107));
  EXPECT_EQ(rings.at(15), Rgb(242, 110, 247));  // colour 2 is (235, 108, 253)
}

TEST(Borders, RampsOfEachKind) {
  struct Case {
    const char* name;
    BorderKind kind;
    int16_t width;
    int32_t c1, c2;
    std::vector<int> reds;  // by inset
  };
  const Case cases[] = {
      {"solid B = 1", BorderKind::Solid, 1, 40, 200, {40}},
      {"gradient B = 1", BorderKind::Gradient, 1, 40, 200, {40, 200}},
      {"twin B = 1", BorderKind::TwinGradient, 1, 40, 200, {40, 40}},
      {"solid B = 3", BorderKind::Solid, 3, 40, 200, {40, 40, 40}},
      // Steps of 2.5, each sum rounded to even: the innermost ring has 8, not 10.
      {"gradient 0 → 10 over 4", BorderKind::Gradient, 4, 0, 10, {0, 2, 4, 6, 8}},
      // Steps of 1/3 never change the channel.
      {"gradient 100 → 110 over 30", BorderKind::Gradient, 30, 100, 110, std::vector<int>(31, 100)},
      // Steps of 255 / 3.5: 0, 73, 146, 219, then 292 kept at 255; inset 3 is covered by 255.
      {"twin 0 → 255 over 7",
       BorderKind::TwinGradient,
       7,
       0,
       255,
       {0, 73, 146, 255, 255, 146, 73, 0}},
      // 127.5 to even is 128, then 255.5 to 256, drawn as 255.
      {"gradient 0 → 255 over 2", BorderKind::Gradient, 2, 0, 255, {0, 128, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Reds(BorderRings(c.kind, c.width, c.c1, c.c2)), c.reds);
  }
  // 255 → 0 over 100 falls by 3 a ring and passes 0 after ring 85: the rest are black, not a
  // wrapped colour.
  const auto falling = BorderRings(BorderKind::Gradient, 100, 0x0000FF, 0x000000);
  for (const BorderRing& r : falling) {
    ASSERT_EQ(r.colour & 0xFFFF00, 0) << r.inset;
    if (r.inset > 85) {
      EXPECT_EQ(r.colour, 0) << r.inset;
    }
  }
  EXPECT_EQ(falling[85].colour, 0);
  EXPECT_EQ(falling[84].colour, 3);
}

TEST_F(DecorTest, BorderBandOnTheLayer) {
  constexpr uint32_t kWhite = 0xFFFFFF;
  StartWithLayer(twtest::Plain(100, 80, kWhite));
  CDC7& d = tw::decor::Cdc7();
  d.Show();
  d.HScroll1.setValue(10);
  d.Command3_Click();
  // Defaults: the twin gradient 30 wide from the edges, read along the middle row.
  QImage img = LayerImage();
  EXPECT_EQ(ColourAt(img, 0, 40), 0x61055Cu);
  EXPECT_EQ(ColourAt(img, 1, 40), 0x6B0C66u);   // (102, 12, 107)
  EXPECT_EQ(ColourAt(img, 15, 40), 0xF76EF2u);  // (242, 110, 247)
  EXPECT_EQ(ColourAt(img, 30, 40), 0x61055Cu);
  EXPECT_EQ(ColourAt(img, 31, 40), kWhite);
  EXPECT_EQ(ColourAt(img, 99, 40), 0x61055Cu);
  EXPECT_EQ(ColourAt(img, 50, 0), 0x61055Cu);
  // 单色 one pixel wide: a single outline along the edges.
  d.Option1[0].setValue(true);
  d.HScroll2.setValue(1);
  d.Command3_Click();
  img = LayerImage();
  EXPECT_EQ(ColourAt(img, 0, 0), 0x61055Cu);
  EXPECT_EQ(ColourAt(img, 99, 79), 0x61055Cu);
  EXPECT_EQ(ColourAt(img, 1, 1), kWhite);
  // X = 20, Y = 0: 20 pixels from the left and right edges, touching the top and bottom.
  d.HScroll3.setValue(20);
  d.Command3_Click();
  img = LayerImage();
  EXPECT_EQ(ColourAt(img, 20, 40), 0x61055Cu);
  EXPECT_EQ(ColourAt(img, 79, 40), 0x61055Cu);
  EXPECT_EQ(ColourAt(img, 19, 40), kWhite);
  EXPECT_EQ(ColourAt(img, 50, 0), 0x61055Cu);
  EXPECT_EQ(ColourAt(img, 10, 0), kWhite);
  // Insets past half the layer: the ring between its crossed corners, no failure.
  d.HScroll3.setValue(300);
  d.HScroll4.setValue(300);
  d.Command3_Click();
  // At step 5 the band is mixed half way.
  d.HScroll3.setValue(0);
  d.HScroll4.setValue(0);
  d.HScroll1.setValue(5);
  d.Command3_Click();
  EXPECT_EQ(ColourAt(LayerImage(), 0, 40), 0xB082ADu);
  d.Command2_Click();
}

// The strip is plain colour 1 at the first showing, whichever kind is selected; a cancelled pick
// leaves it so, a kind or a chosen colour redraws it.
TEST_F(DecorTest, BorderStrip) {
  StartWithLayer(twtest::Plain(40, 30, 0xFFFFFF));
  CDC7& d = tw::decor::Cdc7();
  d.Show();
  ASSERT_TRUE(d.Option1[2].value());
  const QImage plain = d.Pic1.image();
  const int w = plain.width();
  EXPECT_EQ(ColourAt(plain, 0, 5), 0x61055Cu);
  EXPECT_EQ(ColourAt(plain, w / 2, 5), 0x61055Cu);
  services.dialogs.CancelColor();
  d.Label4.userClick();
  EXPECT_EQ(d.Label4.backColor(), 0xFD6CEBu);
  EXPECT_TRUE(SamePixels(d.Pic1.image(), plain));
  services.dialogs.ChooseColor(0x00FF00);
  d.Label4.userClick();
  EXPECT_EQ(ColourAt(d.Pic1.image(), 0, 5), 0x61055Cu);
  EXPECT_EQ(ColourAt(d.Pic1.image(), w / 2, 5), 0x00FF00u);
  d.Option1[1].setValue(true);
  EXPECT_EQ(ColourAt(d.Pic1.image(), 0, 5), 0x61055Cu);
  EXPECT_NE(ColourAt(d.Pic1.image(), w - 1, 5), 0x61055Cu);
  d.Option1[0].setValue(true);
  EXPECT_TRUE(SamePixels(d.Pic1.image(), plain));
  // Settings stay from one showing to the next; only the kept image is new.
  d.HScroll2.setValue(7);
  d.Command2_Click();
  d.Show();
  EXPECT_EQ(d.HScroll2.value(), 7);
  EXPECT_EQ(d.Label8.caption(), "007");
  EXPECT_TRUE(d.Option1[0].value());
  d.Command2_Click();
}

TEST_F(DecorTest, BorderDialogProtocol) {
  Start();
  CDC7& d = tw::decor::Cdc7();
  ExpectProtocol(d, twtest::PatternPicture(80, 70, 4),
                 {[&] { d.Show(); }, [&] { d.Command3_Click(); }, [&] { d.Command1_Click(); },
                  [&] { d.Command2_Click(); }});
  EXPECT_EQ(d.caption(), "Ornavel3.9.6");
  EXPECT_EQ(d.Label6.caption(), "050 %");
  EXPECT_EQ(d.Label8.caption(), "030");
}

}  // namespace
