"""What a window tells the window manager about its frame, read with xprop. Shared by the
end-to-end tests of the viewer on Linux and under Wine."""


def check_fixed_frame(session, window):
    """A fixed size, a close button and a window menu, but no minimise or maximise: as the
    window manager is told (its allowed actions, and the Motif functions and decorations)."""
    actions = session.run(["xprop", "-id", window, "_NET_WM_ALLOWED_ACTIONS"]).stdout
    if "_NET_WM_ACTION_CLOSE" not in actions:
        raise AssertionError("no close: " + actions)
    for refused in ("MAXIMIZE", "RESIZE"):
        if refused in actions:
            raise AssertionError(refused + " allowed: " + actions)
    motif = session.run(["xprop", "-id", window, "_MOTIF_WM_HINTS"]).stdout
    flags, functions, decorations = (int(v, 16) for v in motif.split("=")[1].split(",")[:3])
    if flags & 3 != 3:
        raise AssertionError(motif)
    if not functions & 0x20 or functions & (0x1 | 0x8 | 0x10):
        raise AssertionError("functions: " + motif)
    if not decorations & 0x18 or decorations & (0x1 | 0x20 | 0x40):
        raise AssertionError("decorations: " + motif)
