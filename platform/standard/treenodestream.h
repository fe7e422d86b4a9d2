// The tree view's nodes as a form description stores them: binary data in
// braces under Items.NodeData (UTF-16 text) or, from older designers,
// Items.Data (text in the Windows code page). Every node is written before
// its children, and says how many children follow.
//
//   Items.Data       count, then per node: size, image, selected image,
//                    state image, overlay, data, child count, text length
//                    (a byte) and the text
//   Items.NodeData   a version byte, then the same with UTF-16 text; version 3
//                    adds an integer before the child count and an enabled
//                    byte before the text length; version 7 names the node
//                    class once after the count, adds one more byte before
//                    the enabled byte, and separates the nodes by two zero
//                    bytes
//
// The size of each node counts the bytes after it. Integers are 32-bit little
// endian.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// What a stream may hold: a form's tree is a few hundred nodes at most, and a
// deeper or larger one is refused rather than built.
constexpr int kMaxTreeNodes = 65536;
constexpr int kMaxTreeDepth = 256;

struct TreeNodeRecord {
    // 0 for a top node, one more for each level down.
    int level = 0;
    QString text;
    int imageIndex = -1;
    int selectedIndex = -1;
    int stateIndex = -1;
    int overlayIndex = -1;
    bool enabled = true;
};

// The nodes of the stream in order, each before its children. A stream that
// is cut short, claims more than it holds, goes past the limits above, or is
// of an unknown version throws
// EReadError naming the byte where it went wrong; nothing is allocated for
// what a count claims before the bytes to back it are there.
std::vector<TreeNodeRecord> ReadTreeNodeData(const QByteArray& stream);
std::vector<TreeNodeRecord> ReadTreeData(const QByteArray& stream);
