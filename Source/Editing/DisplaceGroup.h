#pragma once

#include "Shared/Hex/Displacement.h"

#include <QList>
#include <functional>

class QWidget;

/// The box of buttons that move, centre, grow and crop a map. `Extras` join its last row.
QWidget* NewDisplaceGroup(const std::function<void(TDisplaceCommand)>& OnCommand, const QList<QWidget*>& Extras = {});
