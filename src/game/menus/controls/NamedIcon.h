#pragma once

#include "engine/scene/Component.h"

namespace Brackenvow
{

/// Gives the image on its object the icon of that id in `IconsData`, once there is a scope to ask.
class NamedIcon final : public Component
{
public:
    explicit NamedIcon(std::string id) : _id(std::move(id)) {}

private:
    void OnCreate() override;

    std::string _id;
};

} // namespace Brackenvow
