/*
 * Checks the vector, matrix, quaternion, plane and rectangle arithmetic against results that can
 * be worked out by hand. Vectors are rows that stand to the left of the matrix, so in a product
 * the left factor acts first and the translation sits in the last row. Rounded results go through
 * Close, while exact ones use plain equality. Argument checks are compared by their message where
 * the order of the checks matters.
 */
#include <gtest/gtest.h>

#include "actions/ActionErrors.h"
#include "actions/math3d/CCCamera.h"
#include "actions/math3d/Plane.h"
#include "actions/math3d/Rectangle.h"

namespace RQAction {
namespace {

// The expected value takes no part in deducing T, which is what lets callers write it as a braced
// list.
template <class T>
testing::AssertionResult Close(const T& actual, const std::type_identity_t<T>& expected) {
  for (const float difference : (actual - expected).Components()) {
    // Written as a negated comparison so that NaN, for which every comparison is false, counts as
    // a failure.
    if (!(std::abs(difference) < 1e-4f)) return testing::AssertionFailure() << actual.ToString();
  }
  return testing::AssertionSuccess();
}

// Other kinds of error are not caught here and fail the calling test.
std::string ErrorOf(auto work) {
  try {
    work();
  } catch (const ArgumentError& error) {
    return error.what();
  }
  return "";
}

// Divides by W, which a perspective matrix sets from the depth of the point; without it only
// affine matrices would give the right place.
CCVector3 Projected(CCVector3 point, const Matrix& matrix) {
  const CCVector4 result = CCVector4::Transform(point, matrix);
  return result.XYZ() / result.W;
}

TEST(Matrix, AppliesItsLeftFactorFirst) {
  const Matrix matrix = Matrix::CreateRotationZ(MathHelper::PiOver2) * Matrix::CreateTranslation(10, 0, 0);
  // The quarter turn takes (1, 0, 3) to (0, 1, 3), then the move adds 10 to x. The other order
  // would give (0, 11, 3). A normal takes the turn but not the move.
  EXPECT_TRUE(Close(CCVector3::Transform({1, 0, 3}, matrix), {10, 1, 3}));
  EXPECT_TRUE(Close(CCVector2::Transform({1, 0}, matrix), {10, 1}));
  EXPECT_TRUE(Close(CCVector3::TransformNormal({1, 0, 3}, matrix), {0, 1, 3}));
  EXPECT_TRUE(Close(matrix * Matrix::Invert(matrix), Matrix::Identity));
  EXPECT_FLOAT_EQ((matrix * Matrix::CreateScale(2, 3, 4)).Determinant(), 24);
  EXPECT_EQ(matrix(3, 0), 10);
  EXPECT_THROW(matrix[16], OutOfRangeError);
  // A row this large would overflow an int in row * 4 + column, so it has to be refused before the
  // index is computed.
  EXPECT_THROW(matrix(INT32_MAX, 0), OutOfRangeError);
}

TEST(Matrix, AgreesWithQuaternionsAboutEveryRotation) {
  // Between them these take each of the four ways from a matrix back to a quaternion.
  for (const CCVector3 angles : {CCVector3(0.3f, 0.2f, 0.1f), {0.1f, 3, 0.2f}, {3, 0.1f, 0.2f}, {0.1f, 0.2f, 3}}) {
    // An angle of 3 is almost a half turn and makes the sum of the diagonal negative. Whether it
    // is the yaw, pitch or roll decides which diagonal entry is the largest: y, x or z.
    const auto [yaw, pitch, roll] = angles;
    const Matrix matrix = Matrix::CreateRotationZ(roll) * Matrix::CreateRotationX(pitch) * Matrix::CreateRotationY(yaw);
    const auto rotation = CCQuaternion::CreateFromYawPitchRoll(yaw, pitch, roll);
    EXPECT_TRUE(Close(Matrix::CreateFromQuaternion(rotation), matrix));
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // ignored.
    EXPECT_NEAR(std::abs(CCQuaternion::Dot(matrix.Rotation(), rotation)), 1, 1e-5);
    EXPECT_TRUE(Close(CCVector3::Transform({1, 2, 3}, rotation), CCVector3::Transform({1, 2, 3}, matrix)));
  }
}

TEST(Matrix, Decomposes) {
  CCVector3 scale, translation;
  CCQuaternion rotation;
  const Matrix matrix = Matrix::CreateScale(2, 3, 4) * Matrix::CreateRotationY(1) * Matrix::CreateTranslation(1, 2, 3);
  EXPECT_TRUE(matrix.Decompose(scale, rotation, translation));
  EXPECT_TRUE(Close(scale, {2, 3, 4}));
  EXPECT_TRUE(Close(rotation, CCQuaternion::CreateFromAxisAngle(CCVector3::Up, 1)));
  EXPECT_EQ(translation, CCVector3(1, 2, 3));

  // A zero scale wipes out an axis, and no rotation can be recovered from it.
  EXPECT_FALSE(Matrix::CreateScale(0, 1, 1).Decompose(scale, rotation, translation));
  EXPECT_EQ(rotation, CCQuaternion::Identity);
}

TEST(Matrix, ProjectsDepthOntoZeroToOne) {
  const Matrix perspective = Matrix::CreatePerspectiveFieldOfView(MathHelper::PiOver2, 2, 1, 100);
  // A right angle of view at distance 1 reaches 1 up, and the aspect of 2 makes that 2 sideways,
  // so this point is a corner of the near plane. The same plane is 4 wide and 2 high.
  EXPECT_TRUE(Close(Projected({2, 1, -1}, perspective), {1, 1, 0}));
  EXPECT_TRUE(Close(Projected({0, 0, -100}, perspective), {0, 0, 1}));
  EXPECT_TRUE(Close(Matrix::CreatePerspective(4, 2, 1, 100), perspective));
  // Left is 1 and right is 1 + 4 = 5; top is 2 and bottom is 2 + 6 = 8. The top edge maps to y = 1
  // although its number is the smaller one.
  const Rectangle volume(1, 2, 4, 6);
  EXPECT_TRUE(Close(Projected({1, 2, -1}, Matrix::CreatePerspectiveOffCenter(volume, 1, 9)), {-1, 1, 0}));
  EXPECT_TRUE(Close(Projected({5, 8, -9}, Matrix::CreateOrthographicOffCenter(volume, 1, 9)), {1, -1, 1}));

  // Several arguments are wrong at once, so the message also shows which check comes first.
  EXPECT_EQ(ErrorOf([] { Matrix::CreatePerspectiveFieldOfView(0, 1, 0, 0); }), "fieldOfView <= 0 or >= PI");
  EXPECT_EQ(ErrorOf([] { Matrix::CreatePerspective(1, 1, 0, 0); }), "nearPlaneDistance <= 0");
  EXPECT_EQ(ErrorOf([] { Matrix::CreatePerspective(1, 1, 2, 2); }), "nearPlaneDistance >= farPlaneDistance");
}

TEST(Matrix, MirrorsFlattensAndFacesTheCamera) {
  const Plane floor(0, 2, 0, -2);  // y = 1
  // The normal has length 2, so the plane must be normalised first. The point lies 3 above the
  // floor and lands 3 below it, at 1 - 3 = -2.
  EXPECT_TRUE(Close(Projected({1, 4, 2}, Matrix::CreateReflection(floor)), {1, -2, 2}));
  // From height 3 the shadow travels 2 down along the light's diagonal, which shifts x by -2 as
  // well.
  EXPECT_TRUE(Close(Projected({0, 3, 0}, Matrix::CreateShadow({1, 1, 0}, floor)), {-2, 1, 0}));

  const CCVector3 object(5, 0, 0);
  EXPECT_TRUE(
      Close(Matrix::CreateBillboard(object, {}, CCVector3::Up), Matrix::CreateWorld(object, -object, CCVector3::Up)));
  const auto facing = [](auto... more) { return Matrix::CreateConstrainedBillboard(more...).Backward(); };
  EXPECT_TRUE(Close(facing(object, CCVector3(0, 9, 0), CCVector3::Up), CCVector3::Right));
  // The camera is straight above the object, so the line between them is parallel to the axis and
  // gives no direction. Forward takes its place unless the caller supplies one, as the next line
  // does.
  EXPECT_TRUE(Close(facing(object, CCVector3(5, 9, 0), CCVector3::Up), CCVector3::Forward));
  EXPECT_TRUE(Close(facing(object, CCVector3(5, 9, 0), CCVector3::Up, std::nullopt, CCVector3::Left), CCVector3::Left));
  // With camera and object in one place and Forward as the axis, Forward is no use either and
  // Right is taken.
  EXPECT_TRUE(Close(facing(object, object, CCVector3::Forward), CCVector3::Right));
}

TEST(CCQuaternion, BlendsTheShortWayAndConcatenatesInOrder) {
  const auto about_z = [](float angle) { return CCQuaternion::CreateFromAxisAngle(CCVector3::UnitZ, angle); };
  // The negated end is the same rotation with the opposite sign. Blending without flipping it
  // would take the long way round instead of reaching a quarter of 2.
  EXPECT_TRUE(Close(CCQuaternion::Slerp(about_z(0), -about_z(2), 0.25f), about_z(0.5f)));
  // Both ends are the same rotation, so the angle between them is zero and must not end up as a
  // divisor.
  EXPECT_TRUE(Close(CCQuaternion::Slerp(about_z(1), -about_z(1), 0.5f), about_z(1)));
  EXPECT_TRUE(Close(CCQuaternion::Lerp(about_z(0), -about_z(2), 0.5f), about_z(1)));
  EXPECT_TRUE(Close(about_z(3) / about_z(1), about_z(2)));

  const auto about_x = CCQuaternion::CreateFromAxisAngle(CCVector3::UnitX, MathHelper::PiOver2);
  const auto both = CCQuaternion::Concatenate(about_z(MathHelper::PiOver2), about_x);
  // The turn about z comes first and takes x to y; the turn about x then takes y to z.
  EXPECT_TRUE(Close(CCVector4::Transform(CCVector3::UnitX, both), {0, 0, 1, 1}));
}

TEST(CCVector, CurvesAndLimitsWorkComponentByComponent) {
  const CCVector2 a(0, 0), b(1, 2), c(2, 4), d(3, 6);
  EXPECT_EQ(CCVector2::CatmullRom(a, b, c, d, 0.5f), CCVector2(1.5f, 3));
  EXPECT_EQ(CCVector2::Hermite(a, b, b, b, 0.5f), CCVector2(0.5f, 1));
  // SmoothStep limits its amount to 1, while Lerp below runs on past its end: 3 * (1, 2) = (3, 6).
  EXPECT_EQ(CCVector2::SmoothStep(a, c, 7), c);
  EXPECT_EQ(CCVector2::Lerp(a, b, 3), CCVector2::Barycentric(a, b, c, 1, 1));
  EXPECT_EQ(CCVector2::LerpPrecise(a, b, 3), d);
  // The limits are given in the wrong order, and the minimum wins.
  EXPECT_EQ(CCVector2::Clamp(d, c, b), c);
  EXPECT_EQ(CCVector2::Reflect(b, CCVector2::UnitY), CCVector2(1, -2));
  EXPECT_EQ(CCVector2::Divide(CCVector2::Multiply(b, c), 2), CCVector2(1, 4));
  // Negating zero gives -0.0, which equals 0.0 and therefore needs the same hash.
  EXPECT_EQ((-a).GetHashCode(), a.GetHashCode());
  EXPECT_FLOAT_EQ(MathHelper::WrapAngle(3 * MathHelper::PiOver2), -MathHelper::PiOver2);
  // The range includes Pi and leaves out -Pi.
  EXPECT_EQ(MathHelper::WrapAngle(-MathHelper::Pi), MathHelper::Pi);
}

TEST(CCVector, ArrayTransformsCheckTheirArrays) {
  const Matrix move = Matrix::CreateTranslation(1, 0, 0);
  const CCVector3::Array source{{1, 0, 0}, {2, 0, 0}};
  CCVector3::Array one(1);
  CCVector3::Transform(&source, 1, move, &one, 0, 1);
  EXPECT_EQ(one[0].X, 3);

  EXPECT_EQ(ErrorOf([&] { CCVector3::Transform(nullptr, move, &one); }), "sourceArray");
  EXPECT_EQ(ErrorOf([&] { CCVector3::TransformNormal(&source, move, &one); }),
            "Destination array length is lesser than source array length");
  // Adding this length to index 1 does not fit an int, yet it must still be reported as too long.
  EXPECT_EQ(ErrorOf([&] { CCVector3::Transform(&source, INT32_MAX, move, &one, 0, 1); }),
            "Source array length is lesser than sourceIndex + length");
  EXPECT_THROW(CCVector3::Transform(&source, -1, CCQuaternion::Identity, &one, 0, 1), OutOfRangeError);
}

TEST(Plane, MeasuresFromThePlaneAndMovesWithAMatrix) {
  const Plane plane({0, 0, 5}, {1, 0, 5}, {0, 1, 5});
  EXPECT_EQ(plane, Plane(0, 0, 1, -5));
  EXPECT_EQ(PlaneHelper::PerpendicularDistance({0, 0, 5}, plane), 0);
  // The normal has length 2, so the distance is |2 * 2 - 10| / 2 = 3.
  EXPECT_EQ(PlaneHelper::PerpendicularDistance({0, 0, 2}, {0, 0, 2, -10}), 3);
  EXPECT_EQ(Plane::Transform(plane, Matrix::CreateTranslation(0, 0, 2)).D, -7);
}

TEST(Rectangle, LeavesOutItsRightAndBottomEdges) {
  Rectangle square(0, 0, 10, 10);
  EXPECT_TRUE(square.Contains(9, 9));
  EXPECT_FALSE(square.Contains(10, 5));
  EXPECT_EQ(Rectangle::Intersect(square, {10, 0, 5, 5}), Rectangle::Empty);
  // The second rectangle spans x 8 to 13 and y -2 to 3; what lies inside the square is x 8 to 10
  // and y 0 to 3.
  EXPECT_EQ(Rectangle::Intersect(square, {8, -2, 5, 5}), Rectangle(8, 0, 2, 3));
  // The 1.9 is cut to 1 before use, so the width grows by 2 and not by 3.8.
  square.Inflate(1.9f, 2);
  EXPECT_EQ(square.ToString(), "{X:-1 Y:-2 Width:12 Height:14}");
  EXPECT_THROW(Point(1, 1) / Point(1, 0), DivideByZeroError);
  // The true quotient is one more than an int can hold, so the result wraps to the same value.
  EXPECT_EQ(Point(INT32_MIN) / Point(-1), Point(INT32_MIN));
}

TEST(Math3d, WritesItsTexts) {
  EXPECT_EQ(Plane(1, 2.5f, 3, 4).ToString(), "{Normal:{X:1 Y:2.5 Z:3} D:4}");
  EXPECT_EQ(CCQuaternion(1, 2, 3, 4).DebugDisplayString(), "1 2 3 4");
  const Matrix matrix = Matrix::CreateTranslation(5, 6, 7);
  EXPECT_TRUE(matrix.ToString().ends_with("M34:0} {M41:5 M42:6 M43:7 M44:1}"));
  EXPECT_TRUE(matrix.DebugDisplayString().ends_with("( 0  0  1  0 )  \r\n( 5  6  7  1 )"));
  EXPECT_EQ(Matrix::Identity.DebugDisplayString(), "Identity");
}

TEST(CCCamera, BuildsItsMatrixWhenLocated) {
  const auto camera = New<CCCamera>();
  camera->SetEyeXyz(10, 0, 0);
  // Moving the eye alone leaves the matrix as it was; Locate rebuilds it.
  EXPECT_EQ(camera->LookupMatrix(), Matrix::Identity);
  camera->Locate();
  EXPECT_FALSE(camera->Dirty);
  // Seen from (10, 0, 0) towards the origin, right is -z and depth runs along x, which gives x = 2
  // and z = 0 - 10.
  EXPECT_TRUE(Close(CCVector3::Transform({0, 1, -2}, camera->LookupMatrix()), {2, 1, -10}));
}

}  // namespace
}  // namespace RQAction
