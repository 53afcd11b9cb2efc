"""Tactics files made for the tests, and where the viewer puts what they hold."""


def fixture_code(player, area):
    """Player p stands in column p - 1 from the right, on a row that depends on the area."""
    return ((player - 1) << 4) | (area % 16)


def tactics_bytes(code=fixture_code, size=359):
    data = bytearray(size)
    for player in range(1, 11):
        for area in range(1, 36):
            offset = 35 * player - 26 + area - 1
            if offset < size:
                data[offset] = code(player, area)
    return bytes(data)


def marker_origin(code):
    return 476 - 32 * (code >> 4), 624 - 40 * (code & 15)


def area_rect(area):
    k = 35 - area
    row, column = divmod(k, 5)
    left = 405 if area == 11 else 9 + 100 * column
    return left, 30 + 90 * row, 100, 90
