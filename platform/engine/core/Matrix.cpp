/*
 * Builds, combines and applies transforms through GLM: arguments are turned into GLM types, GLM
 * computes, and the result is copied back into the sixteen floats. Both sides store columns first,
 * so nothing is transposed on the way.
 */
#include "engine/core/Matrix.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace engine {
namespace {

glm::vec3 toGlm(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

glm::mat4 toGlm(const Matrix& matrix) {
    return glm::make_mat4(matrix.m.data());
}

Matrix fromGlm(const glm::mat4& source) {
    Matrix matrix;
    std::copy_n(glm::value_ptr(source), matrix.m.size(), matrix.m.begin());
    return matrix;
}

} // namespace

Matrix Matrix::translation(Vec3 offset) {
    return fromGlm(glm::translate(glm::mat4(1), toGlm(offset)));
}

Matrix Matrix::scaling(Vec3 factors) {
    return fromGlm(glm::scale(glm::mat4(1), toGlm(factors)));
}

Matrix Matrix::rotation(Vec3 axis, float radians) {
    return fromGlm(glm::rotate(glm::mat4(1), radians, toGlm(axis)));
}

Matrix Matrix::orthographic(float left, float right, float bottom, float top) {
    return fromGlm(glm::ortho(left, right, bottom, top));
}

Matrix Matrix::operator*(const Matrix& inner) const {
    return fromGlm(toGlm(*this) * toGlm(inner));
}

Vec3 Matrix::apply(Vec3 point) const {
    // The fourth component of 1 lets translation take effect: translation({5, 0, 0}) moves (1, 2,
    // 3) to (6, 2, 3). The result's own w is dropped without a division, which suits affine
    // matrices.
    const glm::vec4 result = toGlm(*this) * glm::vec4(toGlm(point), 1);
    return {result.x, result.y, result.z};
}

} // namespace engine
