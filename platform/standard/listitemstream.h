// The list view's items as a form description stores them: binary data in
// braces under Items.ItemData. A version byte (3 or 5), the size of what
// follows it, the item count, then per item: image index, state image index,
// overlay index, sub-item count, group, data (32-bit little-endian integers),
// the caption (a length byte and UTF-16 text) and each sub-item (a length
// byte, UTF-16 text and an integer).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// A form's list holds a few hundred items at most: a stream that claims more
// is refused.
constexpr int kMaxListItems = 65536;

struct ListItemRecord {
    QString caption;
    QStringList subItems;
    int imageIndex = -1;
    int stateIndex = -1;
    int overlayIndex = -1;
    int groupId = -1;
};

// The items in order. A stream that is cut short, claims more than it holds,
// goes past the limit or is of an unknown version throws EReadError naming
// the byte where it went wrong.
std::vector<ListItemRecord> ReadListItemData(const QByteArray& stream);
