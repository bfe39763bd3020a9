// Map headers, layers, doors, NPCs and vehicles. Doors and NPCs store their row + 1.

#include <fmt/core.h>

#include "gamebuilder/layout/layout.h"
#include "gamebuilder/layout/record.h"

namespace keldrave::builder {

namespace {

constexpr int first_format_with_door_records = 2;

// Map 7 with 't' is ".t07", which gets the game's prefix later. Map 123 is "123.t", with no dot in
// front and so no prefix.
std::string map_lump_name(int map, char extension) {
    return map < 100 ? fmt::format(".{}{:02}", extension, map)
                     : fmt::format("{}.{}", map, extension);
}

// This is the longest form, 25 words. add_map_lumps cuts or pads it to the version's size, so a
// shorter version loses words from the end, the layers' tile sets first.
Bytes header_record(const Map& map) {
    Record record(50);
    record.words(0, {map.tileset, plus_one(map.song), map.allows_minimap, map.allows_saving,
                     map.name_ticks, map.edge, map.outside_tile});
    record.words(7, {map.entry_script, map.entry_argument, map.harm_damage, map.harm_flash_color,
                     map.walker_offset});
    record.words(12, {map.after_battle_script, map.random_battle_script, map.each_step_script,
                      map.key_script});
    record.words(16, {map.npcs_cover_party, map.npc_memory, map.tile_memory});
    record.bits(19, 0, {map.shows_middle_layer, map.shows_top_layer});
    record.words(20, {map.save_offset.x, map.save_offset.y});
    record.ids_plus_one(22, {map.layer_tilesets.begin(), map.layer_tilesets.end()}, 3);
    return record;
}

// A length byte and the characters.
Record short_name_record(const std::string& name, int room) {
    // Returned as a Record, not as Bytes, so that vehicle_record can go on filling the words after
    // the name.
    Record record(80);
    record.bytes_at(0, pack_bytes({static_cast<int>(name.size())}));
    record.text_at(1, name, room);
    return record;
}

// The size comes first, then each layer whole. A 20 x 10 map with three layers has 4 + 3 * 200
// bytes of data. Cells drawn outside the map are cut off, and those never set get the layer's
// background.
Bytes layer_lump(const Map& map, const std::vector<Grid>& layers) {
    Bytes data = pack_words({map.width, map.height});
    for (const Grid& layer : layers) data += layer.bytes(map.width, map.height);
    return whole_array(data);
}

// Makes three runs of 100 words: columns, rows and a bit that marks the door as present. Door 5 at
// column 3, row 8 puts 3 in word 5, 9 in word 105 and sets bit 0 of word 205.
Bytes door_record(const Map& map) {
    constexpr int count = 100;
    require_room(last_id(map.doors) + 1, count, "doors");
    Record record(3 * 2 * count);
    for (const auto& [number, door] : map.doors) {
        record.words(number, {door.position.x});
        record.words(count + number, {door.position.y + 1});
        record.bits(2 * count + number, 0, {true});
    }
    return record;
}

// One run of words for each field.
Bytes field_runs(const std::vector<std::array<int, 5>>& entries) {
    Bytes runs;
    // The number of entries sets how far apart the runs are, so callers fill their list to its
    // full length first. With 200 links, field 2 of link 3 is word 2 * 200 + 3 = 403.
    for (int field = 0; field < 5; ++field) {
        for (const auto& entry : entries) runs += pack_words({entry[field]});
    }
    return whole_array(runs);
}

Bytes door_link_lump(const Map& map) {
    std::vector<std::array<int, 5>> links;
    // Links come out by door number, and those of one door keep the order they were given in.
    for (const auto& [number, door] : map.doors) {
        for (const MapDoor::Link& link : door.links)
            links.push_back(
                {number, link.to_door, link.to_map, link.needs_tag, link.needs_other_tag});
    }
    require_room(links.size(), 200, "door links");
    // Only the first field of an unused link, its door, becomes none; the other four are 0. The
    // check has to come before this, since resize would drop any links past 200.
    links.resize(200, {none});
    return field_runs(links);
}

Bytes placed_npc_lump(const Map& map) {
    std::vector<std::array<int, 5>> npcs;
    npcs.reserve(map.placed_npcs.size());
    for (const auto& [definition, position, facing, walk_frame] : map.placed_npcs) {
        npcs.push_back({position.x, position.y + 1, plus_one(definition), static_cast<int>(facing),
                        walk_frame});
    }
    require_room(npcs.size(), 300, "placed NPCs");
    // Unused places are all zeros. The definition is stored plus one, so that definition 0 differs
    // from an empty place.
    npcs.resize(300);
    return field_runs(npcs);
}

Bytes npc_definition_lump(const Map& map) {
    constexpr int count = 36;
    constexpr int fields = 15;
    require_room(last_id(map.npcs) + 1, count, "NPC definitions");
    Record record(2 * fields * count);
    for (const auto& [number, npc] : map.npcs) {
        // Here, unlike in the lump of placed NPCs, the fields of one definition stay together:
        // definition 2 starts at word 30.
        record.words(fields * number,
                     {npc.picture, npc.palette, npc.movement, npc.speed, npc.text_box, npc.on_use,
                      plus_one(npc.gives_item), npc.push, npc.activation, npc.appears_if,
                      npc.appears_also_if, npc.one_time, npc.script, npc.script_argument,
                      plus_one(npc.vehicle)});
    }
    return whole_array(Bytes(record));
}

Bytes vehicle_record(const Vehicle& vehicle) {
    // The length byte and 15 characters fill words 0 to 7, so the speed can follow at word 8.
    Record record = short_name_record(vehicle.name, 15);
    record.words(8, {vehicle.speed});
    record.bits(9, 0, {vehicle.passes_walls});
    // Bit 1 is skipped, and these seven flags take bits 2 to 8 of the same word.
    record.bits(
        9, 2,
        {vehicle.triggers_npcs, vehicle.uses_doors, vehicle.shows_leader, vehicle.shows_party,
         vehicle.steps_off_ahead, vehicle.lands_ahead, vehicle.hides_shadow});
    record.words(11, {vehicle.formation_set, vehicle.use_control, vehicle.cancel_control,
                      vehicle.riding_tag});
    // Boarding and leaving have one word each, in which a text box and a script share the place.
    record.words(15, {either(vehicle.boarding_box, vehicle.boarding_script),
                      either(vehicle.leaving_box, vehicle.leaving_script)});
    record.words(17, {vehicle.passes_walls_on, vehicle.blocked_by, vehicle.boarded_from,
                      vehicle.lands_on, vehicle.height});
    return record;
}

// Writes the six lumps that belong to one map. Walls and formation sets take the same form as the
// tiles, as a single layer with its own size in front.
void add_own_lumps(Lumps& lumps, int id, const Map& map, int layer_count) {
    lumps[map_lump_name(id, 't')] =
        layer_lump(map, {map.layers.begin(), map.layers.begin() + layer_count});
    lumps[map_lump_name(id, 'p')] = layer_lump(map, {map.walls});
    lumps[map_lump_name(id, 'e')] = layer_lump(map, {map.formation_sets});
    lumps[map_lump_name(id, 'd')] = door_link_lump(map);
    lumps[map_lump_name(id, 'l')] = placed_npc_lump(map);
    lumps[map_lump_name(id, 'n')] = npc_definition_lump(map);
}

}  // namespace

void add_map_lumps(Lumps& lumps, const GameBuilder& game) {
    // The oldest games have one layer, and the doors of twenty maps in one array.
    const bool oldest = game.version.format < first_format_with_door_records;
    // Ids without a map get the lumps of a default one, so that the numbers up to the last id have
    // no gap.
    for (int id = 0; id <= last_id(game.maps); ++id)
        add_own_lumps(lumps, id, entry_of(game.maps, id), oldest ? 1 : 3);

    const Bytes doors = records_of(game.maps, door_record);
    if (oldest) {
        // The array always has the length of twenty door records of 600 bytes, 12000 in all, even
        // when the game has fewer maps.
        lumps[".dor"] = whole_array(padded(doors, 20 * 600));
    } else {
        lumps[".dox"] = doors;
    }
    lumps[".map"] = sized_records_of(game.maps, game.version.record_sizes.map, header_record);
    // Name records stay at their full 80 bytes, so the length byte of map n is at 80 * n.
    lumps[".mn"] = records_of(
        game.maps, [](const Map& map) { return Bytes(short_name_record(map.name, 39)); });
    lumps[".veh"] = records_of(game.vehicles, vehicle_record);
}

}  // namespace keldrave::builder
