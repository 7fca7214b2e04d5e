#pragma once

#include <QColor>

// The product's own accent, lighter on a dark desktop.
namespace OrlynColor {
QColor accent();
}
