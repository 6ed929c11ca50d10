#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Math.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

// The description of a contact sheet, as it is written in JSON.
namespace Brackenvow::Preview
{
struct Prop
{
    /// The key of a model or an effect.
    std::string Model;
    /// Skinned models that are bound to its bones.
    std::vector<std::string> Parts;
    /// The name of an object of an earlier prop, which becomes its parent.
    std::string Parent;
    Vector3 Position{0};
    float Yaw = 0;
    float Scale = 1;
    /// It arrives at `Position` at this velocity, to show trails.
    Vector3 Velocity{0};

    std::string Animator;
    /// The controller's entry state if empty.
    std::string State;
    Color Outline = Color::Clear;
    /// The size of its blob shadow.
    float Shadow = 0;
    Vector3 BeamTo{0};
};
BOOST_DESCRIBE_STRUCT(Prop, (),
                      (Model, Parts, Parent, Position, Yaw, Scale, Velocity, Animator, State, Outline, Shadow, BeamTo))

struct Picture
{
    std::vector<Prop> Props;
    std::string Lighting;
    std::optional<Color> Background;
    /// The name of a virtual camera of a prop, in place of the three members below.
    std::string Camera;
    Vector3 From{2, 1.6f, 4.5f};
    Vector3 At{0, 0.8f, 0};
    float FieldOfView = 30;
    /// One cell for each of these seconds after the start, which must rise.
    std::vector<float> Times = {0};
};
BOOST_DESCRIBE_STRUCT(Picture, (), (Props, Lighting, Background, Camera, From, At, FieldOfView, Times))

struct Sheet
{
    /// Of one cell.
    int Width = 1280;
    int Height = 720;
    int Columns = 1;
    int Quality = 1;
    /// If above 0, each cell is drawn this many more times to measure the median.
    int TimedFrames = 0;
    std::vector<Picture> Pictures;
};
BOOST_DESCRIBE_STRUCT(Sheet, (), (Width, Height, Columns, Quality, TimedFrames, Pictures))
} // namespace Brackenvow::Preview
