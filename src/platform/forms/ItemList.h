#pragma once
// The items of a list or combo box: texts with a 32-bit ItemData each, kept in insertion order
// or, when sorted, in order of their text without regard to case (an item equal to others is
// inserted after them, so duplicates stay). Internal to the toolkit.
#include <QString>
#include <vector>

namespace tw::forms {

struct ListItem {
  QString text;
  int itemData = 0;
};

class ItemList {
 public:
  // Inserts at `index` (−1: at the end, or in sorted position when sorted) and returns the
  // position (the NewIndex). Error 5 for an index outside 0 … count.
  int add(const QString& text, int index, bool sorted);
  // Adds every text as add(text, −1, sorted) would one after the other, in one pass. Returns
  // the position of the last text added; `follow`, a position before the call (−1: none),
  // becomes that item's position after it.
  int addAll(const std::vector<QString>& texts, bool sorted, int& follow);
  void remove(int index);  // error 5 outside 0 … count − 1
  void clear() { items_.clear(); }
  int count() const { return int(items_.size()); }
  const ListItem& at(int i) const { return items_[size_t(i)]; }
  ListItem& at(int i) { return items_[size_t(i)]; }
  // The index of the first item whose text equals `text` exactly, or −1.
  int find(const QString& text) const;
  void sort();

 private:
  std::vector<ListItem> items_;
};

}  // namespace tw::forms
