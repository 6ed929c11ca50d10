#pragma once

#include "engine/ui/Identifier.h"
#include "engine/ui/views/ViewContainer.h"

namespace Brackenvow::UI
{

/// A screen, or a part of one, that others find by its identifier (see `Find`).
class View final : public ViewContainer
{
public:
    explicit View(Identifier id, const ContainerOptions& options = {}) : ViewContainer(options), Id(std::move(id)) {}

    Identifier Id;
};

} // namespace Brackenvow::UI
