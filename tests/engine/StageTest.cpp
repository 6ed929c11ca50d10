/*
 * Builds what the engine tests stand on: objects in a test world, time played in fixed frames,
 * files in the temporary folder, and a small skinned glTF model made in memory. PostModel joins
 * PostJson, with one optional replacement, and the bytes of PostBuffer into a binary glTF. The two
 * describe the same buffer, so a change in one needs the matching change in the other.
 */
#include "StageTest.h"

#include <fstream>

namespace Brackenvow::Testing
{
namespace
{
// The accessor offsets add up the parts of the buffer in order: 8 positions of 12 bytes end at 96,
// joints at 128, weights at 160, 36 indices at 196, two matrices at 324, two times at 332, and two
// vectors for each clip at 356 and 380.
constexpr std::string_view PostJson = R"({"asset": {"version": "2.0"},
"scenes": [{"nodes": [0, 2]}],
"nodes": [{"name": "Rig", "children": [1]}, {"name": "Top", "translation": [0, 2, 0]},
          {"name": "Body", "mesh": 0, "skin": 0}],
"skins": [{"joints": [0, 1], "inverseBindMatrices": 4}],
"meshes": [{"primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2}, "indices": 3, "material": 0}]}],
"materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0.8, 0.01, 0.01, 1]}}],
"animations": [
  {"name": "Lean", "samplers": [{"input": 5, "output": 6}], "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]},
  {"name": "Stand", "samplers": [{"input": 5, "output": 7}], "channels": [{"sampler": 0, "target": {"node": 1, "path": "scale"}}]}],
"accessors": [
  {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 8, "type": "VEC3"},
  {"bufferView": 0, "byteOffset": 96, "componentType": 5121, "count": 8, "type": "VEC4"},
  {"bufferView": 0, "byteOffset": 128, "componentType": 5121, "normalized": true, "count": 8, "type": "VEC4"},
  {"bufferView": 0, "byteOffset": 160, "componentType": 5121, "count": 36, "type": "SCALAR"},
  {"bufferView": 0, "byteOffset": 196, "componentType": 5126, "count": 2, "type": "MAT4"},
  {"bufferView": 0, "byteOffset": 324, "componentType": 5126, "count": 2, "type": "SCALAR"},
  {"bufferView": 0, "byteOffset": 332, "componentType": 5126, "count": 2, "type": "VEC3"},
  {"bufferView": 0, "byteOffset": 356, "componentType": 5126, "count": 2, "type": "VEC3"}],
"bufferViews": [{"buffer": 0, "byteLength": 380}],
"buffers": [{"byteLength": 380}]})";

template <class T>
std::string Bytes(std::initializer_list<T> values)
{
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T)};
}

std::string PostBuffer()
{
    std::string positions, joints, weights;
    for (int corner = 0; corner < 8; ++corner)
    {
        // The bits of corner choose x, y and z: corner 6 is (-0.25, 2, 0.25), and as a top one it
        // follows joint 1.
        const bool isTop = corner & 2;
        positions += Bytes({corner & 1 ? 0.25f : -0.25f, isTop ? 2.0f : 0.0f, corner & 4 ? 0.25f : -0.25f});
        joints += Bytes<std::uint8_t>({isTop, 0, 0, 0});
        weights += Bytes<std::uint8_t>({255, 0, 0, 0});
    }
    return positions + joints + weights + Bytes<std::uint8_t>({4, 5, 7, 4, 7, 6, 1, 0, 2, 1, 2, 3, 5, 1, 3, 5, 3, 7,
                                                               0, 4, 6, 0, 6, 2, 6, 7, 3, 6, 3, 2, 0, 1, 5, 0, 5, 4}) +
           Bytes<float>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}) +
           Bytes<float>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -2, 0, 1}) +
           Bytes<float>({0, 1, 0, 2, 0, 1, 2, 0, 1, 1, 1, 1, 1, 1});
}
} // namespace

GameObject& StageTest::Create(Vector3 position)
{
    GameObject& object = TheWorld.ActiveScene().CreateObject("Object");
    object.GetTransform().SetPosition(position);
    return object;
}

void StageTest::Play(float seconds)
{
    // 1/64 s is exactly 15,625 microseconds, so 0.25 s gives 16 frames; 0.1 s is 6.4 and rounds to
    // 6.
    for (long frame = 0; frame < std::lround(seconds * 64); ++frame)
    {
        TheClock.Advance(std::chrono::microseconds(15'625));
        TheWorld.Update();
        TheWorld.EndFrame();
    }
}

void StageTest::Write(const std::string& file, std::string_view bytes) const
{
    std::filesystem::create_directories((Folder.Path() / file).parent_path());
    std::ofstream(Folder.Path() / file, std::ios::binary) << bytes;
}

std::string PostModel(std::string_view from, std::string_view to)
{
    std::string json(PostJson);
    // With from empty, find gives 0 and to is put in front; a from that the JSON lacks makes
    // replace throw.
    json.replace(json.find(from), from.size(), to);
    // Chunks must have a length divisible by 4, and JSON is filled up with spaces: 1501 bytes
    // become 1504. The buffer's 380 need none.
    json.resize((json.size() + 3) / 4 * 4, ' ');

    const auto chunk = [](std::string_view type, const std::string& data) {
        return Bytes({std::uint32_t(data.size())}).append(type) + data;
    };
    const std::string chunks = chunk("JSON", json) + chunk({"BIN\0", 4}, PostBuffer());
    return "glTF" + Bytes({2u, std::uint32_t(chunks.size() + 12)}) + chunks;
}
} // namespace Brackenvow::Testing
