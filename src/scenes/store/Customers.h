#pragma once

#include <vector>

#include "platform/core/ContentReader.h"
#include "platform/nav/NavAgent.h"

namespace cardgame {

struct StoreContext;

// A point on the floor where a character stands or starts, and the way it faces (degrees about the
// vertical; 0 faces the door, +Z).
struct FloorPoint {
    Vec2 at{0};
    float facing = 0;
};

// The "customers" section of store.json: the characters, their spawners, the named points of the way
// in and out, the street's ends, the checkout queue and the counter's product places. Points lie on
// the floor (height 0, where a character's feet are); every reach is measured on the floor plane.
struct CustomersContent {
    NavAgentDef agent;
    float animSpeed = 1;
    float lookingSpeed = 5;
    // Customers.
    int spawnCounter = 2;
    float nextCustomer = 2;
    std::vector<FloorPoint> spawnPoints;
    // The street crowd: `left` is the start of those who head for "LB", `right` of those for "RB".
    int crowdCounter = 2;
    float crowdNext = 2;
    FloorPoint crowdLeft, crowdRight;
    Vec2 lb{0}, rb{0};
    Vec3 boundarySize{1};  // "LeftBoundry" at "LB", "RightBoundry" at "RB"
    // The way in and out, and the opponent's seat.
    Vec2 enter{0}, nextPos{0}, exitPos{0}, exit{0}, endPos{0}, endRPos{0};
    float triggerSize = 0.8f;  // side of the square triggers of the named points
    Vec2 defaultShopping{0};   // where customers browse while no shopping point has held stock
    // The checkout queue, front first, and the point every joining customer walks to first.
    std::vector<Vec2> queuePlaces;
    Vec2 queueEntrance{0};
    // At the counter: what a customer turns to, and the product places on its top, in order (x, y, z).
    Vec2 currentCheckOut{0};
    std::vector<Vec3> checkOutPos;
};

// Reads the section and checks the layout the characters rely on: the exit triggers reach farther
// than a standing customer's reach, queue places are farther apart than two agents' width, the
// counter's turn point is clear of every place, the walkers' street path keeps clear of the points of
// the way in and the seat, and no more customers come at once than the queue has places.
CustomersContent readCustomersContent(const ContentNode& customers);

// The named points with their triggers, the street's boundaries, the queue, the character templates
// and both spawners. The customer spawner works only while the store sign reads open.
void buildCustomers(StoreContext& store);

}  // namespace cardgame
