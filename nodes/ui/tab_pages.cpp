/*
 * Picks the widget class for each tab from the node model and pairs it with a refresh callback.
 * The basic tab is the strip page when the model has a strip layout, otherwise the plain basic
 * page. It is wrapped with blank spacer panels when the family sets a top or left offset. Other
 * tabs are chosen by page variant, falling back to CPortSettingDlg.
 */
#include "nodes/ui/tab_pages.h"

#include <QGridLayout>
#include <QWidget>

#include "nodes/brisa_dmx_page.h"
#include "nodes/gannet_port_page.h"
#include "nodes/kling_net_page.h"
#include "nodes/ui/basic_setting_dlg.h"
#include "nodes/ui/brisa_dmx_setting_dlg.h"
#include "nodes/ui/gannet_port_setting_dlg.h"
#include "nodes/ui/kling_net_setting_dlg.h"
#include "nodes/ui/port_setting_dlg.h"
#include "nodes/ui/strip_basic_setting_dlg.h"

namespace tavrik {

namespace {

template <class Page>
TabPageWidget bound(Page* page) {
  // The lambda holds the raw page pointer, so refresh may be called only while the page widget
  // exists.
  return {page, [page] { page->refresh(); }};
}

// An empty panel covering the margin the basic page leaves (CDlgBlank).
QWidget* blankPanel(QWidget* parent, int width, int height) {
  auto* blank = new QWidget(parent);
  blank->setObjectName("CDlgBlank");
  if (width > 0) blank->setFixedWidth(width);
  if (height > 0) blank->setFixedHeight(height);
  return blank;
}

// The basic page placed below and right of the page rectangle's corner.
QWidget* withBlankPanels(QWidget* page, const NodeFamily& family, QWidget* parent) {
  // With neither offset set, the page comes back unwrapped and no holder widget is made.
  if (family.basicPageTop == 0 && family.basicPageLeft == 0) return page;
  auto* holder = new QWidget(parent);
  auto* grid = new QGridLayout(holder);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  // The top panel spans both columns of row 0, and the left panel takes column 0 of row 1, beside
  // the page.
  if (family.basicPageTop > 0) grid->addWidget(blankPanel(holder, 0, family.basicPageTop), 0, 0, 1, 2);
  if (family.basicPageLeft > 0) grid->addWidget(blankPanel(holder, family.basicPageLeft, 0), 1, 0);
  // Reparenting moves the page into the holder, which then stands in for it as the tab's widget.
  page->setParent(holder);
  grid->addWidget(page, 1, 1);
  return holder;
}

}  // namespace

TabPageWidget makeBasicTab(NodeOptionsModel& model, const PageReports& reports, QWidget* parent) {
  TabPageWidget tab;
  if (StripLayoutModel* strip = model.stripLayout()) {
    auto* page = new CLyraBasicSettingDlg(model.basicPage(), *strip, parent);
    // The page is the connection's context object, so the connection ends when the page is
    // destroyed.
    QObject::connect(page, &CLyraBasicSettingDlg::validated, page, reports.warning);
    tab = bound(page);
  } else {
    tab = bound(new CBasicSettingDlg(model.basicPage(), parent));
  }
  tab.widget = withBlankPanels(tab.widget, model.family(), parent);
  return tab;
}

TabPageWidget makeTabPage(NodeOptionsModel& model, int i, const PageReports& reports, QWidget* parent) {
  const PortPageVariant variant = model.portPageRow(i).page;
  if (gannetPageLayout(variant)) {
    auto* page = new CGannetPortSettingDlg(model.tabPage<GannetPortPageModel>(i), parent);
    QObject::connect(page, &CGannetPortSettingDlg::validated, page, reports.warning);
    // Of these pages, only the Gannet page also sends messages, which are routed to
    // reports.message.
    QObject::connect(page, &CGannetPortSettingDlg::message, page, reports.message);
    return bound(page);
  }
  if (variant == PortPageVariant::EmKlingNet)
    return bound(new CDlgEmKlingNetSetPage(model.tabPage<KlingNetPageModel>(i), parent));
  if (variant == PortPageVariant::BrisaNodeB)
    return bound(new CBrisaNodeBSettingDlg(model.tabPage<BrisaDmxPageModel>(i), parent));
  auto* page = new CPortSettingDlg(model.portPage(i), parent);
  QObject::connect(page, &CPortSettingDlg::validated, page, reports.warning);
  return bound(page);
}

}  // namespace tavrik
