"use strict";
(function () {
    const data = JSON.parse(document.getElementById("data").textContent);
    const byId = (id) => document.getElementById(id);
    const pitch = byId("pitch");
    const pieces = byId("pieces");
    const play = byId("play");
    const hover = byId("hover");
    const keymark = byId("keymark");
    const grid = byId("grid");
    const playersBox = byId("players");
    const said = byId("said");
    const link = byId("link");
    const words = data.words;
    const size = data.markerSize;

    let shown = data.centre;
    let keyArea = 0; // the area the keys act on; 0 before the first key
    let picked = null; // the path being picked, or null
    let running = null; // the play under way, or null

    const areaOf = (number) => data.areas[number - 1];
    const sentence = (template, value) => template.replace("%1", value);
    const listOf = (numbers) => numbers.join(words.list);

    function put(element, left, top, width, height) {
        element.style.left = left + "px";
        element.style.top = top + "px";
        if (width !== undefined) {
            element.style.width = width + "px";
            element.style.height = height + "px";
        }
    }

    // The same sentence twice is spoken twice: the region is emptied first.
    function say(text) {
        said.textContent = "";
        window.setTimeout(() => { said.textContent = text; }, 50);
    }

    // The ball area under a point of the pitch, as the viewer finds it.
    function areaAt(x, y) {
        for (const [first, last, runs] of data.hit) {
            if (y < first || y > last) {
                continue;
            }
            for (const [left, right, area] of runs) {
                if (x >= left && x <= right) {
                    return area;
                }
            }
        }
        return 0;
    }

    function rowAndColumn(area) {
        for (let row = 0; row < data.rows.length; ++row) {
            const column = data.rows[row].indexOf(area);
            if (column >= 0) {
                return [row, column];
            }
        }
        return [0, 0];
    }

    function outline(area) {
        const [left, top, width, height] = areaOf(area).frame;
        put(hover, left, top, width, height);
        hover.style.display = "block";
    }

    function markKeys(area) {
        const [left, top, width, height] = areaOf(area).frame;
        put(keymark, left + 1, top + 1, width - 2, height - 2);
        grid.setAttribute("aria-activedescendant", "cell-" + area);
    }

    // The picture as shown: the pitch, and over it the pieces of this area's picture.
    function drawArea(area) {
        pieces.textContent = "";
        for (const [fromX, fromY, width, height, x, y] of areaOf(area).pieces) {
            const piece = document.createElement("div");
            piece.className = "piece";
            put(piece, x, y, width, height);
            piece.style.backgroundPosition = -fromX + "px " + -fromY + "px";
            pieces.appendChild(piece);
        }
    }

    function namePlayers(area) {
        const players = areaOf(area).players;
        for (let index = 0; index < players.length; ++index) {
            const marker = playersBox.children[index];
            const player = players[index];
            marker.hidden = player === null;
            if (player !== null) {
                put(marker, player.x, player.y, size, size);
                marker.setAttribute("aria-label", player.words);
            }
        }
    }

    function show(area, tell) {
        endPlay();
        shown = area;
        drawArea(area);
        namePlayers(area);
        for (const cell of grid.querySelectorAll("[role=gridcell]")) {
            cell.setAttribute("aria-selected", String(cell.id === "cell-" + area));
        }
        link.href = "#area-" + area;
        if (tell && window.location.hash !== "#area-" + area) {
            window.history.replaceState(null, "", "#area-" + area);
        }
        if (tell) {
            say(areaOf(area).formation);
        }
    }

    function choose(area) {
        if (picked === null) {
            show(area, true);
            return;
        }
        if (picked[picked.length - 1] !== area) {
            picked.push(area);
        }
        say(sentence(words.path, listOf(picked)));
    }

    // Play: the ball goes to the next area first, and the team follows it there over one
    // area's time, eased as the editor eases it.
    function eased(t) {
        const at = t * (data.easing.length - 1);
        const below = Math.min(Math.floor(at), data.easing.length - 2);
        return data.easing[below] + (data.easing[below + 1] - data.easing[below]) * (at - below);
    }

    function between(from, to, t) {
        // A marker coming from or going out of sight does not cross the pitch.
        if (from === null || to === null) {
            return t < 0.5 ? from : to;
        }
        return { x: Math.floor(from.x + (to.x - from.x) * t + 0.5),
                 y: Math.floor(from.y + (to.y - from.y) * t + 0.5) };
    }

    function sprite(left, width, height) {
        const element = document.createElement("div");
        element.className = "sprite";
        element.style.width = width + "px";
        element.style.height = height + "px";
        element.style.backgroundPosition = -left + "px 0px";
        play.appendChild(element);
        return element;
    }

    function startPlay(path) {
        if (path.length < 2) {
            say(words.tooShort);
            return;
        }
        endPlay();
        pieces.textContent = "";
        play.textContent = "";
        const frame = areaOf(path[0]).frame;
        const ball = sprite(10 * size, frame[2], frame[3]);
        const markers = [];
        for (let index = 0; index < 10; ++index) {
            markers.push(sprite(index * size, size, size));
        }
        play.hidden = false;
        running = { path, ball, markers, start: performance.now(), step: 0, frame: 0 };
        say(sentence(words.playing, listOf(path)));
        running.frame = window.requestAnimationFrame(tick);
    }

    function tick(now) {
        const play = running;
        if (play === null) {
            return;
        }
        const position = Math.max(0, (now - play.start) / 1000 / data.secondsPerArea);
        const last = play.path.length - 1;
        if (position >= last) {
            show(play.path[last], false);
            say(sentence(words.ended, play.path[last]));
            return;
        }
        const from = Math.floor(position);
        const t = eased(position - from);
        const start = areaOf(play.path[from]).players;
        const end = areaOf(play.path[from + 1]).players;
        for (let index = 0; index < 10; ++index) {
            const at = between(start[index], end[index], t);
            play.markers[index].hidden = at === null;
            if (at !== null) {
                put(play.markers[index], at.x, at.y);
            }
        }
        play.step = position > from ? from + 1 : from;
        const [left, top] = areaOf(play.path[play.step]).frame;
        put(play.ball, left, top);
        play.frame = window.requestAnimationFrame(tick);
    }

    function endPlay() {
        if (running !== null) {
            window.cancelAnimationFrame(running.frame);
            running = null;
        }
        play.hidden = true;
        play.textContent = "";
    }

    function stopPlay() {
        if (running !== null) {
            const area = running.path[running.step];
            show(area, false);
            say(sentence(words.stopped, area));
        }
    }

    // Without a script a link to an area leads to its row of the table; with one it shows the
    // area on the pitch, and the browser must not scroll away to the row.
    for (const row of document.querySelectorAll("#places tr[id]")) {
        row.dataset.area = row.id;
        row.removeAttribute("id");
    }

    // The grid of areas that the keys and a screen reader go through, over the pitch.
    for (const row of data.rows) {
        const line = document.createElement("div");
        line.setAttribute("role", "row");
        for (const area of row) {
            const cell = document.createElement("div");
            cell.setAttribute("role", "gridcell");
            cell.id = "cell-" + area;
            cell.setAttribute("aria-label", areaOf(area).name);
            const [left, top, width, height] = areaOf(area).frame;
            put(cell, left, top, width, height);
            line.appendChild(cell);
        }
        grid.appendChild(line);
    }
    grid.tabIndex = 0;
    for (let index = 0; index < 10; ++index) {
        const marker = document.createElement("div");
        marker.setAttribute("role", "img");
        playersBox.appendChild(marker);
    }

    function pointAt(event) {
        const box = pitch.getBoundingClientRect();
        return areaAt(Math.floor(event.clientX - box.left), Math.floor(event.clientY - box.top));
    }

    pitch.addEventListener("mousemove", (event) => {
        const area = pointAt(event);
        if (area) {
            outline(area);
        }
    });
    pitch.addEventListener("click", (event) => {
        const area = pointAt(event);
        // The picture goes back to what the pointer left.
        pitch.classList.remove("keys");
        grid.focus({ preventScroll: true });
        if (area) {
            choose(area);
        }
    });
    grid.addEventListener("keydown", (event) => {
        const moves = { ArrowLeft: [0, -1], ArrowRight: [0, 1], ArrowUp: [-1, 0], ArrowDown: [1, 0] };
        if (event.key in moves) {
            if (keyArea === 0) {
                keyArea = shown;
            } else {
                const [row, column] = rowAndColumn(keyArea);
                const [down, right] = moves[event.key];
                const next = data.rows[row + down] && data.rows[row + down][column + right];
                if (next) {
                    keyArea = next;
                }
            }
        } else if (event.key === "Enter" || event.key === " ") {
            choose(keyArea || shown);
            keyArea = keyArea || shown;
        } else if (event.key === "Escape" && picked !== null) {
            picked = null;
            say(words.cancelled);
        } else {
            return;
        }
        event.preventDefault();
        outline(keyArea);
        markKeys(keyArea);
        pitch.classList.add("keys");
    });
    grid.addEventListener("blur", () => pitch.classList.remove("keys"));
    grid.addEventListener("focus", () => {
        if (keyArea) {
            pitch.classList.add("keys");
        }
    });

    byId("playColumn").addEventListener("click", () => {
        startPlay(data.columns[rowAndColumn(shown)[1]]);
    });
    byId("pickPath").addEventListener("click", () => {
        endPlay();
        show(shown, false);
        picked = [];
        say(words.picking);
        grid.focus({ preventScroll: true });
    });
    byId("playPath").addEventListener("click", () => {
        const path = picked || [];
        if (path.length >= 2) {
            picked = null;
        }
        startPlay(path);
    });
    byId("stop").addEventListener("click", stopPlay);

    // A link to one formation: page.html#area-23.
    function followLink(tell) {
        const match = /^#area-([0-9]+)$/.exec(window.location.hash);
        const area = match ? Number(match[1]) : 0;
        if (area >= 1 && area <= data.areas.length) {
            show(area, tell);
            pitch.scrollIntoView();
            return true;
        }
        return false;
    }
    window.addEventListener("hashchange", () => followLink(true));
    if (!followLink(true)) {
        show(shown, false);
    }
})();
