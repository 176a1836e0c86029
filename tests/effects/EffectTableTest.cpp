#include "effects/EffectTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace tw::effects {
namespace {

TEST(EffectTable, OneRowPerCodeInOrder) {
  const auto table = EffectTable();
  ASSERT_EQ(table.size(), 82u);
  std::set<std::string> items;
  for (size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].code, static_cast<int16_t>(i));
    EXPECT_EQ(FindEffect(static_cast<int16_t>(i)), &table[i]);
    EXPECT_NE(table[i].run, nullptr);
    EXPECT_TRUE(items.insert(table[i].item).second) << table[i].item;
    const std::string routine = table[i].routine;
    EXPECT_EQ(table[i].draws, routine == "AddNoise" || routine == "Diffuse" || routine == "AddFog") << i;
  }
  for (int16_t code : {-1, 82, 255, -32768, 32767}) EXPECT_EQ(FindEffect(code), nullptr) << code;
}

TEST(EffectTable, CaptionsThatOccurTwice) {
  std::map<std::string, std::vector<int>> byCaption;
  for (const EffectEntry& e : EffectTable()) byCaption[e.caption].push_back(e.code);
  std::map<std::string, std::vector<int>> twice;
  for (const auto& [caption, codes] : byCaption)
    if (codes.size() > 1) twice[caption] = codes;
  const std::map<std::string, std::vector<int>> expected = {
      {"保留兰色反转", {3, 66}}, {"加红减色", {71, 76}}, {"加黄减色", {72, 77}}, {"加兰减色", {73, 78}}};
  EXPECT_EQ(twice, expected);
}

TEST(EffectTable, MenuLayoutAgreesWithTheRows) {
  // Slot index within each (menu, submenu) run, and the submenus each menu declares.
  std::map<std::pair<std::string, std::string>, int> next;
  std::set<std::pair<std::string, std::string>> declared;
  std::map<int, int> seen;
  for (const MenuSlot& s : EffectMenuLayout()) {
    const std::pair<std::string, std::string> key{s.menu, s.submenu};
    const int index = next[key]++;
    if (!std::string(s.submenu).empty()) {
      EXPECT_TRUE(declared.count(key)) << s.submenu;
    }
    switch (s.kind) {
      case MenuSlotKind::Effect: {
        const EffectEntry* e = FindEffect(s.code);
        ASSERT_NE(e, nullptr);
        ++seen[s.code];
        EXPECT_STREQ(e->menu, s.menu) << s.code;
        EXPECT_STREQ(e->submenu, s.submenu) << s.code;
        EXPECT_EQ(e->position, index) << s.code;
        break;
      }
      case MenuSlotKind::Submenu:
        EXPECT_TRUE(declared.insert({s.menu, s.caption}).second) << s.caption;
        EXPECT_EQ(s.code, -1);
        break;
      case MenuSlotKind::Command:
      case MenuSlotKind::Separator:
        EXPECT_EQ(s.code, -1);
        break;
    }
  }
  EXPECT_EQ(seen.size(), 82u);
  for (const auto& [code, n] : seen) EXPECT_EQ(n, 1) << code;
}

TEST(EffectTable, MenusAsTheyAppear) {
  // Captions of each run in display order; "-" a separator, "[x]" a submenu, "*x" a command.
  std::map<std::pair<std::string, std::string>, std::string> runs;
  for (const MenuSlot& s : EffectMenuLayout()) {
    std::string& run = runs[{s.menu, s.submenu}];
    if (!run.empty()) run += "|";
    switch (s.kind) {
      case MenuSlotKind::Effect: run += FindEffect(s.code)->caption; break;
      case MenuSlotKind::Command: run += std::string("*") + s.caption; break;
      case MenuSlotKind::Separator: run += "-"; break;
      case MenuSlotKind::Submenu: run += std::string("[") + s.caption + "]"; break;
    }
  }
  const std::map<std::pair<std::string, std::string>, std::string> expected = {
      {{"色彩", ""}, "减去红色|减去黄色|减去兰色|-|颜色反转|[多色反转]|-|[换色]|-|灰阶|-|*轻度加亮|*重度加亮|-|"
                     "*轻度加暗|*重度加暗|-|[增加色彩]|-|[减少颜色]|-|[黑与白]"},
      {{"色彩", "多色反转"}, "红兰反转|红黄反转|黄兰反转"},
      {{"色彩", "换色"}, "RGB --> RBG|RGB --> GRB|RGB --> GBR|RGB --> BRG|RGB --> BGR"},
      {{"色彩", "增加色彩"}, " 全部|红色|黄色|兰色"},
      {{"色彩", "减少颜色"}, "全色加暗|增红|增兰|增黄"},
      {{"色彩", "黑与白"}, "黑与白1|黑与白2|黑与白3|黑与白纹理1|黑与白纹理2|黑与白纹理3|黑与白纹理4|黑与白纹理5|"
                         "黑与白纹理6|黑与白纹理7"},
      {{"过滤器", ""}, "雕刻|[保留色雕刻]|-|浮雕|重度浮雕|-|[弥漫]|-|版画|-|[像素化]|-|柔化|更多柔化|-|*轮廓|"
                       "[魔法力]|连接轮廓|-|增加噪点|增加更多噪点|-|增加雾|增加更多雾|-|亮度反转"},
      {{"过滤器", "保留色雕刻"}, "保留红色雕刻|保留黄色雕刻|保留兰色雕刻"},
      {{"过滤器", "弥漫"}, "弥漫 X2|弥漫 X4|弥漫 X8|弥漫 X16"},
      {{"过滤器", "像素化"}, "2倍像素化|4倍像素化|8倍像素化|16倍像素化"},
      {{"过滤器", "魔法力"}, "魔法力1|魔法力2|魔法力3"},
      {{"滤镜", ""}, "保留紫色反转|保留绿色反转|保留黑白色反转|不保留任何色减色|保留兰色反转|保留黄色反转|"
                     "保留红兰色反转|保留黄兰色反转|保留亮度反转|保留兰色反转|保留灰色反转|保留红色反转|"
                     "保留全色减背景色|减红加兰色|曝光反转|曝光|-|[减色]|-|[重度减色]"},
      {{"滤镜", "减色"}, "加红减色|加黄减色|加兰减色|全减色|加紫减色"},
      {{"滤镜", "重度减色"}, "加红减色|加兰减色|加黄减色|灰色"},
  };
  EXPECT_EQ(runs, expected);
}

TEST(EffectTable, CommandItemsOfTheEffectMenus) {
  std::vector<std::pair<std::string, std::string>> commands;
  for (const MenuSlot& s : EffectMenuLayout())
    if (s.kind == MenuSlotKind::Command) commands.emplace_back(s.item, s.caption);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"mnuBrighten", "轻度加亮"}, {"mnuBrightenMore", "重度加亮"}, {"mnuDarken", "轻度加暗"},
      {"mnuDarkenMore", "重度加暗"}, {"mnuContour", "轮廓"}};
  EXPECT_EQ(commands, expected);
}

}  // namespace
}  // namespace tw::effects
