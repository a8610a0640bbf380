/*
 * Builds four combos in one group box, each filled from a model choice list. A user's selection
 * calls the matching model setter. refresh copies the model's four indices back into the combos
 * while their signals are blocked, so writing the indices does not call the setters again. The
 * constructor ends with refresh, so the combos start with the model's values.
 */
#include "servers/ui/serial_setting_dlg.h"

#include <functional>
#include <utility>

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "widgets/page_controls.h"

namespace tavrik {

CSerialSettingDlg::CSerialSettingDlg(SerialPageModel& model, QWidget* parent) : QWidget(parent), model_(model) {
  auto* group = new QGroupBox(tr("Serial Port Parameters"), this);
  auto* form = new QFormLayout(group);
  // The label arrives untranslated and only marked by QT_TR_NOOP, so tr(label) here does the
  // actual lookup. Each combo is connected to its own setter.
  const auto addList = [this, form](const char* label, const char* name, ChoiceList list,
                                    std::function<void(int)> set) {
    auto* combo = makeChoiceCombo(list, this);
    combo->setObjectName(name);
    form->addRow(tr(label), combo);
    connect(combo, &QComboBox::currentIndexChanged, this, std::move(set));
    return combo;
  };
  baudRate_ = addList(QT_TR_NOOP("Baud Rate:"), "serial.baud_rate", SerialPageModel::baudRateList(),
                      [this](int i) { model_.setBaudRate(i); });
  dataBits_ = addList(QT_TR_NOOP("Data Bits:"), "serial.data_bits", SerialPageModel::dataBitsList(),
                      [this](int i) { model_.setDataBits(i); });
  stopBits_ = addList(QT_TR_NOOP("Stop Bits:"), "serial.stop_bits", SerialPageModel::stopBitsList(),
                      [this](int i) { model_.setStopBits(i); });
  parity_ = addList(QT_TR_NOOP("Parity:"), "serial.parity", SerialPageModel::parityList(),
                    [this](int i) { model_.setParity(i); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addStretch();
  refresh();
}

void CSerialSettingDlg::refresh() {
  // All four combos are blocked for the whole scope, so none of the setCurrentIndex calls reaches
  // the model.
  const QSignalBlocker b1(baudRate_), b2(dataBits_), b3(stopBits_), b4(parity_);
  baudRate_->setCurrentIndex(model_.baudRate());
  dataBits_->setCurrentIndex(model_.dataBits());
  stopBits_->setCurrentIndex(model_.stopBits());
  parity_->setCurrentIndex(model_.parity());
}

}  // namespace tavrik
