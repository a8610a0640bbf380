#pragma once
// How the port tabs place their ports: one group a port, two to a row, the
// rows held at the top of the tab.
#include <functional>

class QGroupBox;
class QWidget;

namespace tavrik {

// Lays out page with the group makeGroup returns for each port, 0 to
// portCount - 1, in that order; the groups become the page's children.
void layOutPortGroups(QWidget* page, int portCount, const std::function<QGroupBox*(int port)>& makeGroup);

}  // namespace tavrik
