/*
 * Reads level graphs from raw nodes into rooms linked by side, and builds the choice among graphs
 * in a separate Initialize step.
 */
#include "Model/Game.Models/Levels/LevelGraphDescription.h"

namespace Saltwake::Models {

LevelGraphNode::LevelGraphNode(const RawNode& node) : RoomGroup(node.GetString("rg")) {
    // An "r" of "1:0" makes that node the right neighbour; the way back exists only if "1:0" names
    // this node itself.
    AddSide(RightKey, node.GetString("r"));
    AddSide(LeftKey, node.GetString("l"));
    AddSide(UpKey, node.GetString("u"));
    AddSide(DownKey, node.GetString("d"));
}

void LevelGraphNode::AddSide(std::string_view side, const std::string& key) {
    if (!key.empty()) ConnectedNodes.Add(side, key);
}

LevelGraphDescription::LevelGraphDescription(const RawNode& node, IContext& context)
    : DescriptionBase(node, context) {
    for (const RawNode& member : node.GetNode("graph").GetSortedCollection())
        Graph.Add(member.Key(), LevelGraphNode(member));
}

void LevelGraphGroupDescription::Initialize() {
    LevelGraphChoice = ChoiceFactory::Create(Node().GetNode("choice"), GetContext());
}

} // namespace Saltwake::Models
