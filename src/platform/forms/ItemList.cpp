#include "platform/forms/ItemList.h"

#include <algorithm>

#include "platform/core/Error.h"

namespace tw::forms {
namespace {

bool Before(const QString& a, const QString& b) {
  return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

}  // namespace

int ItemList::add(const QString& text, int index, bool sorted) {
  if (index < -1 || index > count()) throw VbError(kErrInvalidCall);
  int at = index;
  if (index == -1) {
    if (sorted) {
      auto it = std::upper_bound(items_.begin(), items_.end(), text,
                                 [](const QString& t, const ListItem& item) { return Before(t, item.text); });
      at = int(it - items_.begin());
    } else {
      at = count();
    }
  }
  items_.insert(items_.begin() + at, ListItem{text, 0});
  return at;
}

int ItemList::addAll(const std::vector<QString>& texts, bool sorted, int& follow) {
  if (texts.empty()) return -1;
  if (!sorted) {
    for (const QString& t : texts) items_.push_back(ListItem{t, 0});
    return count() - 1;
  }
  // The new texts in order (equal ones keep the order they came in), merged after the equal
  // items already listed: what inserting each after its equals gives.
  std::vector<int> order(texts.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return Before(texts[size_t(a)], texts[size_t(b)]); });
  std::vector<ListItem> merged;
  merged.reserve(items_.size() + texts.size());
  const int lastNew = int(texts.size()) - 1;
  int lastAt = -1, followAt = -1;
  size_t i = 0, j = 0;
  while (i < items_.size() || j < order.size()) {
    const bool takeNew = j < order.size() && (i == items_.size() || Before(texts[size_t(order[j])], items_[i].text));
    if (takeNew) {
      if (order[j] == lastNew) lastAt = int(merged.size());
      merged.push_back(ListItem{texts[size_t(order[j])], 0});
      ++j;
    } else {
      if (int(i) == follow) followAt = int(merged.size());
      merged.push_back(std::move(items_[i]));
      ++i;
    }
  }
  items_ = std::move(merged);
  follow = followAt;
  return lastAt;
}

void ItemList::remove(int index) {
  if (index < 0 || index >= count()) throw VbError(kErrInvalidCall);
  items_.erase(items_.begin() + index);
}

int ItemList::find(const QString& text) const {
  for (int i = 0; i < count(); ++i)
    if (items_[size_t(i)].text == text) return i;
  return -1;
}

void ItemList::sort() {
  std::stable_sort(items_.begin(), items_.end(),
                   [](const ListItem& a, const ListItem& b) { return Before(a.text, b.text); });
}

}  // namespace tw::forms
