import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {openBrowser, pause, until} from './phone.js';

const playButton = [195, 684];
const continueButton = [262, 525];
const stick = [195, 700];

let browser;
before(async () => browser = await openBrowser());
after(() => browser.close());

/** Runs `steps` on a fresh phone, and fails on any error that the page reports. */
function onPhone(name, steps, options) {
  test(name, async () => {
    const phone = await browser.newPhone(options);
    try {
      await steps(phone);
    } finally {
      await phone.context.close();
      assert.deepEqual(phone.errors, []);
    }
  });
}

const savedRun = save => JSON.parse(save.TempGameData).target[0];

/** Holds the joystick toward the door. */
async function pushForward(phone) {
  await phone.touch('start', [0, ...stick]);
  await phone.touch('move', [0, stick[0], stick[1] - 80]);
}

onPhone('a new player fights through the tutorial, and continues the run after a reload', async phone => {
  await phone.open();
  await phone.waitForMenu();
  await phone.screenshot('menu');
  await phone.tap(...playButton);
  await until('the first room', () => phone.logged('tutorial 1'));

  // A cancelled touch lets go of the joystick: held, it would reach the door well within these frames.
  await pushForward(phone);
  await phone.touch('cancel');
  await phone.frames(360);
  assert.ok(!phone.logged('tutorial 2'));

  // A second finger, pulling the other way and lifting again, does not take it over.
  await pushForward(phone);
  const first = [0, stick[0], stick[1] - 80];
  await phone.touch('start', first, [1, 80, 500]);
  await phone.touch('move', first, [1, 80, 800]);
  await phone.touch('end', [1, 80, 800]);
  await until('the hero to walk through the door', () => phone.logged('tutorial 2'));
  await phone.touch('end');

  await phone.frames(60);
  await phone.tap(...stick);
  await phone.frames(40);
  await phone.screenshot('fight');
  await until('the monsters to die', async () => (await phone.save()).FirstTimeBattle === 1);
  await pushForward(phone);
  await until('room 1', async () => savedRun(await phone.save()).GameLevel === 1);
  await phone.touch('end');

  phone.lines = [];
  await phone.page.reload();
  await phone.waitForMenu();
  await phone.screenshot('continue');
  await phone.tap(...continueButton);
  await until('the resumed room to be cleared', () => phone.logged('finishStage 1 Level  1'));
  assert.equal((await phone.save()).Vigor, 20);
});

onPhone('the canvas follows the screen, and a hidden page stands still and silent', async phone => {
  await phone.open(() => {
    const Native = AudioContext;
    window.AudioContext = function(...options) { return window.sound = new Native(...options); };
  });
  await phone.waitForMenu();
  const canvasSize = () => phone.page.$eval('#canvas', canvas => `${canvas.width}x${canvas.height}`);
  const soundIs = state => until(`${state} sound`, () => phone.page.evaluate(is => sound.state === is, state));
  assert.equal(await canvasSize(), '780x1688');
  await phone.tap(20, 400);
  await soundIs('running');
  const {TimeStapRecord} = await phone.save();
  assert.equal((Number(TimeStapRecord) + 9 * 3600_000) % 86_400_000, 0, 'days begin at the local midnight');

  await phone.page.setViewportSize({width: 300, height: 200});
  await until('the resize', async () => await canvasSize() === '600x400');

  await phone.setHidden(true);
  await soundIs('suspended');
  const still = await phone.screenshot('hidden');
  await pause(1000);
  assert.ok(still.equals(await phone.screenshot('hidden')));
  await phone.setHidden(false);
  await soundIs('running');
  await until('the menu to move again', async () => !still.equals(await phone.screenshot('wide')));
}, {deviceScaleFactor: 3, timezoneId: 'Asia/Tokyo'});

onPhone('a forbidden store gives a toast, and the game goes on', async phone => {
  await phone.open(() => Object.defineProperty(window, 'localStorage', {get() { throw new Error('forbidden'); }}));
  await phone.waitForMenu();
  await until('the toast', () => phone.lines.some(line => /sav/i.test(line)));
  await phone.tap(...playButton);
  await until('the first room', () => phone.logged('tutorial 1'));
});

onPhone('a second tab is turned away', async phone => {
  await phone.open();
  await phone.waitForMenu();
  await phone.setHidden(true);
  await phone.open();
  await phone.page.getByText('already open in another tab').waitFor();
});

onPhone('a browser without WebGL 2 is told so', async phone => {
  await phone.open(() => HTMLCanvasElement.prototype.getContext = () => null);
  await phone.page.getByText('needs WebGL 2').waitFor();
  await phone.screenshot('unsupported');
});
