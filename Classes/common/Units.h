#pragma once

namespace engine {
class Node;
}

namespace vorlisk {

// Between design points, the view's pixels and the device's density-independent pixels.

float convertPointToPixel(float points);
float convertPixelToPoint(float pixels);
float convertPointToDp(float points);
float convertDpToPoint(float dp);
float convertDpToPixel(float dp);
float convertPixelToDp(float pixels);

// Between the space inside a node and that of an ancestor or of the world.

float convertToAncestorRotation(const engine::Node* node, const engine::Node* ancestor,
                                float rotation);
float convertToWorldRotation(const engine::Node* node, float rotation);
float convertToNodeRotation(const engine::Node* node, float rotation);
float convertToAncestorScale(const engine::Node* node, const engine::Node* ancestor, float scale);
float convertToWorldScale(const engine::Node* node, float scale);
float convertToNodeScale(const engine::Node* node, float scale);

} // namespace vorlisk
