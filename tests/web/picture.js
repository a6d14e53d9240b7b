// What the browser test reads from a screenshot of the Arena (RGBA pixels from png.js). The camera
// looks along the arena from behind the fighter and follows it, so walking forward brings the far
// wall down the screen: where the floor's grass begins below it measures how far it went.
'use strict';

function pixel(picture, x, y) {
  const at = (y * picture.width + x) * 4;
  return [picture.pixels[at], picture.pixels[at + 1], picture.pixels[at + 2]];
}

// The floor's grass, lit or dimmed, is clearly greener than it is red or blue.
function isGrass([r, g, b]) {
  return g > r + 15 && g > b + 15;
}

function rowGrassShare(picture, y) {
  let grass = 0;
  for (let x = 0; x < picture.width; x += 4) grass += isGrass(pixel(picture, x, y)) ? 1 : 0;
  return grass / Math.ceil(picture.width / 4);
}

// Where the arena's floor begins below its far wall, as a share of the height: the first mostly
// grass row under the first row that is mostly not grass (the meadow beyond the walls is green
// too, so the floor starts below the wall, not at the first green row). 0 when no wall shows.
function grassTop(picture) {
  let y = 0;
  while (y < picture.height && rowGrassShare(picture, y) >= 0.4) y += 2;
  if (y >= picture.height) return 0;
  for (; y < picture.height; y += 2) if (rowGrassShare(picture, y) > 0.6) return y / picture.height;
  return 1;
}

function grassShare(picture) {
  let grass = 0, all = 0;
  for (let y = 0; y < picture.height; y += 4)
    for (let x = 0; x < picture.width; x += 4, all++) grass += isGrass(pixel(picture, x, y)) ? 1 : 0;
  return grass / all;
}

// Distinct colours, a few bits short: a blank or single-colour canvas has one or two.
function colourCount(picture) {
  const seen = new Set();
  for (let y = 0; y < picture.height; y += 3)
    for (let x = 0; x < picture.width; x += 3) {
      const [r, g, b] = pixel(picture, x, y);
      seen.add(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
    }
  return seen.size;
}

// Mean brightness (0..255) of the lower half, where the start screen's dimming shows.
function lowerBrightness(picture) {
  let sum = 0, n = 0;
  for (let y = Math.floor(picture.height / 2); y < picture.height; y += 4)
    for (let x = 0; x < picture.width; x += 4, n++) {
      const [r, g, b] = pixel(picture, x, y);
      sum += (r + g + b) / 3;
    }
  return sum / n;
}

// What makes a screenshot the Arena: mostly grass, the far wall above the floor, and a scene's worth
// of colours (fighter, dummies, shading, the HUD). Returns the reasons it is not, or [].
function arenaProblems(picture) {
  const problems = [];
  const grass = grassShare(picture);
  if (grass < 0.3) problems.push('only ' + Math.round(grass * 100) + '% of the picture is grass');
  if (grassTop(picture) <= 0) problems.push('no far wall above the floor');
  const colours = colourCount(picture);
  if (colours < 60) problems.push('only ' + colours + ' colours: nothing is drawn on the floor');
  return problems;
}

module.exports = {arenaProblems, grassTop, lowerBrightness};
