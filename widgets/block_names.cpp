#include "widgets/block_names.h"

#include <QCoreApplication>

namespace tavrik {

namespace {

// The names blockName gives, listed for the translation tools, which do not
// read the settings model; translatedBlockName looks them up at run time.
[[maybe_unused]] constexpr const char* kBlockNames[] = {
    QT_TRANSLATE_NOOP("tavrik::Blocks", "device"),         QT_TRANSLATE_NOOP("tavrik::Blocks", "information"),
    QT_TRANSLATE_NOOP("tavrik::Blocks", "network"),        QT_TRANSLATE_NOOP("tavrik::Blocks", "ports1"),
    QT_TRANSLATE_NOOP("tavrik::Blocks", "ports2"),         QT_TRANSLATE_NOOP("tavrik::Blocks", "ports3"),
    QT_TRANSLATE_NOOP("tavrik::Blocks", "apply"),          QT_TRANSLATE_NOOP("tavrik::Blocks", "wireless"),
    QT_TRANSLATE_NOOP("tavrik::Blocks", "serial port"),    QT_TRANSLATE_NOOP("tavrik::Blocks", "operation mode"),
    QT_TRANSLATE_NOOP("tavrik::Blocks", "restore defaults"),
};

}  // namespace

QString translatedBlockName(BlockId block) { return QCoreApplication::translate(kBlocksContext, blockName(block)); }

}  // namespace tavrik
