#pragma once
// The middle joint of a two-segment limb (knee or elbow): given the two ends
// and the two segment lengths, the joint lies at length L1 from A and L2 from
// B, on the side of the line AB towards the bend direction H. Ends too far
// apart (or too close) for the lengths leave the joint on the line from B
// towards A, at the distance the lengths would put it; the limb is then
// drawn stretched rather than failing.

#include "platform/matrix.h"

// Throws std::domain_error when A and B coincide, or when the limb must bend
// and H is parallel to AB (no side to bend towards).
Vector3 SolveJoint(const Vector3& a, float l1, const Vector3& b, float l2, const Vector3& h);
