/*
 * Places each port's group in a two-column grid on the page, filling rows left to right.
 */
#include "nodes/ui/port_groups.h"

#include <QGridLayout>
#include <QGroupBox>

namespace tavrik {

namespace {
constexpr int kGroupsPerRow = 2;
}  // namespace

void layOutPortGroups(QWidget* page, int portCount, const std::function<QGroupBox*(int port)>& makeGroup) {
  auto* grid = new QGridLayout(page);
  // Port 3, for example, lands at row 1, column 1: its index divided by two and its remainder.
  for (int i = 0; i < portCount; ++i) grid->addWidget(makeGroup(i), i / kGroupsPerRow, i % kGroupsPerRow);
  grid->setRowStretch(grid->rowCount(), 1);
}

}  // namespace tavrik
